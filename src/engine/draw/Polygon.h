#pragma once

#include <array>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

// The whole of a picture in its own coordinates, which run from (0, 0) at the bottom left to (1, 1).
inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

struct Corner {
    Vec2 position;
    // The point of the picture that lies here.
    Vec2 uv;
    Color color;
};

// A small convex piece of a picture. Masks, fills and sweeps of light are all made by cutting these, so none of them
// costs a draw call.
class Polygon {
public:
    Polygon(const Corner& a, const Corner& b, const Corner& c, const Corner& d) : corners{a, b, c, d} {}
    Polygon(const Rect& area, const Rect& uv, Color color = kWhite);

    std::span<Corner> Corners() { return {corners.data(), count}; }
    std::span<const Corner> Corners() const { return {corners.data(), count}; }
    bool IsEmpty() const { return count < 3; }
    Rect Bounds() const;

    // Keeps the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);
    void CutTo(const Rect& area);

private:
    // Each cut adds at most one corner: this is enough for a quad in a wedge, a band and a mask.
    static constexpr size_t kMaxCorners = 12;

    std::array<Corner, kMaxCorners> corners;
    size_t count = 4;
};
