#pragma once

#include <cstdint>

#include "engine/core/Random.h"

// Generators of their own, for a roll that makes many draws. Their seeds come from the shared generator, so a seeded
// run repeats them.
namespace RandomHelper {

inline int GetRandomSeed() {
    return static_cast<int>(Random::Shared().Next());
}

inline RandomGenerator GetRandom() {
    return RandomGenerator(static_cast<uint32_t>(GetRandomSeed()));
}

}  // namespace RandomHelper
