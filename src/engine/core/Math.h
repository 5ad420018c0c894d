#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

// The game is flat: positions and scales are 2-D, and a rotation is an angle in degrees, anticlockwise.
using Vec2 = glm::vec2;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// A count that has reached the most (or the least) that its type holds stays there, rather than wrapping around.
template <std::integral T>
constexpr T AddSaturated(T value, T amount) {
    T sum{};
    if (!__builtin_add_overflow(value, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// The same for a product: one too large for the type stops at its most or its least, as the signs say.
template <std::integral T>
constexpr T MultiplySaturated(T value, T factor) {
    T product{};
    if (!__builtin_mul_overflow(value, factor, &product)) return product;
    return (value < 0) == (factor < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

// The unit vector that points `degrees` away from the x axis.
inline Vec2 Direction(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// An upright rectangle; y points up.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

// Scale, rotation and translation in one: where the axes and the origin of one space lie in another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    // The point that Apply turns into `point`. A space that is scaled to nothing has only its origin.
    Vec2 Unapply(Vec2 point) const {
        const float determinant = Determinant();
        if (determinant == 0) return {};
        const Vec2 d = point - origin;
        return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant;
    }
};
