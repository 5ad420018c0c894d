/*
 * Draws a ribbon as one quad for each pair of neighbouring points, with the sprite spread over the
 * total length.
 */
#include "engine/animation/Line.h"

#include "engine/draw/DrawList.h"

namespace {

Vec2 Heading(Vec2 from, Vec2 to) {
    // Normalizing a zero vector would give NaN, so coinciding points have no heading.
    return from == to ? Vec2{} : glm::normalize(to - from);
}

}  // namespace

void Line::Draw(DrawList& list) const {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(PointAt(i - 1), PointAt(i));
    // Covers an empty list, a single point and points that all coincide, and keeps the divisions
    // below from dividing by zero.
    if (length == 0) return;
    if (worldSpace) list.SetSpace({});

    float covered = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = PointAt(i - 1);
        const Vec2 to = PointAt(i);
        const Vec2 fromEdge = EdgeAt(i - 1);
        const Vec2 toEdge = EdgeAt(i);
        // Pieces of 30 and 70 take the shares 0 to 0.3 and 0.3 to 1.
        const Vec2 uvMin = textureOffset + textureScale * Vec2{covered / length, 0};
        covered += glm::distance(from, to);
        const Vec2 uvMax = textureOffset + textureScale * Vec2{covered / length, 1};
        list.AddQuad(sprite, {from - fromEdge, to - toEdge, to + toEdge, from + fromEdge}, kWhite, {uvMin, uvMax});
    }
}

Vec2 Line::PointAt(size_t index) const {
    return worldSpace ? points[index] * kCanvasUnitsPerWorldUnit : points[index];
}

Vec2 Line::EdgeAt(size_t index) const {
    // Neighbouring pieces share an edge that halves their bend, so the ribbon has no gaps.
    const Vec2 in = Heading(points[index == 0 ? 0 : index - 1], points[index]);
    const Vec2 out = Heading(points[index], points[std::min(index + 1, points.size() - 1)]);
    // At a full reversal the sum is zero and has no direction, so the incoming heading serves. At
    // either end one heading is zero and the other decides.
    const Vec2 along = in == -out ? in : glm::normalize(in + out);
    return Vec2{-along.y, along.x} * (width / 2);
}
