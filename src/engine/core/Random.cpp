/*
 * Keeps the two shared generators in one process-wide state.
 */
#include "engine/core/Random.h"

#include "engine/core/Lasting.h"

namespace {

struct Generators {
    RandomGenerator shared;
    RandomGenerator cosmetic;
};

}  // namespace

void Random::Seed(uint32_t seed) {
    // Assigns in place, so references from Shared() and Cosmetic() stay valid and continue from
    // the new seed.
    Lasting<Generators>() = {RandomGenerator(seed), RandomGenerator(~seed)};
}

RandomGenerator& Random::Shared() {
    return Lasting<Generators>().shared;
}

RandomGenerator& Random::Cosmetic() {
    return Lasting<Generators>().cosmetic;
}
