#pragma once

#include "engine/core/Math.h"

// The stored forms of a position and a rotation. They are three-dimensional; the game lies in the plane z = 0 and
// turns about the z axis only.

struct Vector3Serializer {
    float x = 0, y = 0, z = 0;

    Vec2 V3() const { return {x, y}; }

    void Fields(auto&& field) {
        field("x", x);
        field("y", y);
        field("z", z);
    }
};

struct QuaternionSerializer {
    float x = 0, y = 0, z = 0, w = 1;

    // The turn in the plane, in degrees.
    float Q() const { return 2 * std::atan2(z, w) / kRadiansPerDegree; }

    void Fields(auto&& field) {
        field("x", x);
        field("y", y);
        field("z", z);
        field("w", w);
    }
};

inline Vector3Serializer ToVector3Serializer(Vec2 vector) {
    return {vector.x, vector.y, 0};
}

inline QuaternionSerializer ToQuaternionSerializer(float degrees) {
    const Vec2 half = Direction(degrees / 2);
    return {0, 0, half.y, half.x};
}
