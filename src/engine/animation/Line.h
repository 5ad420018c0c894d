#pragma once

#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

// A ribbon through a list of points: a bolt of lightning, a beam. The sprite's x axis is stretched along all of it.
class Line : public Graphic {
public:
    Sprite sprite;
    // In canvas units.
    float width;
    // In world units or, without `worldSpace`, in the node's own space.
    std::vector<Vec2> points;
    bool worldSpace = true;
    // The cell of the sprite that is used, as shares of it, from its bottom left.
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{};

    explicit Line(Sprite sprite = {}, float width = 8) : sprite(sprite), width(width) {}

    void Draw(DrawList& list) const override;

private:
    Vec2 PointAt(size_t index) const;
    // From the point to the ribbon's left edge.
    Vec2 EdgeAt(size_t index) const;
};
