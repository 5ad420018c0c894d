#pragma once

#include <cstdint>
#include <random>

// A seedable source of pseudo-random numbers. The same seed gives the same numbers with every compiler.
class RandomGenerator {
public:
    explicit RandomGenerator(uint32_t seed = 0) : bits(seed) {}

    uint32_t Next() { return bits(); }
    // From 0 up to, but not including, 1.
    float Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // From `min` up to, but not including, `max`; `min` when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        return static_cast<int>(min + static_cast<int64_t>(Next() * static_cast<uint64_t>(int64_t{max} - min) >> 32));
    }

private:
    std::mt19937 bits;
};

// The engine's two shared generators.
namespace Random {

void Seed(uint32_t seed);

// Decides everything that matters to play.
RandomGenerator& Shared();
// For sparks and shakes, so that changing a picture does not change the outcome of a seeded battle.
RandomGenerator& Cosmetic();

inline float Value() {
    return Shared().Value();
}
inline float Range(float min, float max) {
    return Shared().Range(min, max);
}
inline int Range(int min, int max) {
    return Shared().Range(min, max);
}

}  // namespace Random
