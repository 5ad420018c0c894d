#pragma once

#include <limits>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

// Copies of a colour or a vector with one part replaced.

constexpr Color NewR(Color color, float r) {
    return {r, color.g, color.b, color.a};
}
constexpr Color NewG(Color color, float g) {
    return {color.r, g, color.b, color.a};
}
constexpr Color NewB(Color color, float b) {
    return {color.r, color.g, b, color.a};
}
constexpr Color NewA(Color color, float a) {
    return color.WithAlpha(a);
}
inline Vec2 NewX(Vec2 vector, float x) {
    return {x, vector.y};
}
inline Vec2 NewY(Vec2 vector, float y) {
    return {vector.x, y};
}

namespace FloatExtension {

// The tolerance is the smallest float there is, so this is exact equality in all but name.
inline bool Eq(float value, float target) {
    return std::abs(value - target) < std::numeric_limits<float>::denorm_min();
}

}  // namespace FloatExtension
