/*
 * Builds quads, with corners anticlockwise from the bottom left, and trims them by straight lines.
 * Cut does the work for one line, walking round the edges, and CutTo applies it to each side of a
 * rectangle that the polygon crosses.
 */
#include "engine/draw/Polygon.h"

Polygon::Polygon(const Rect& area, const Rect& uv, Color color)
    : Polygon({area.min, uv.min, color}, {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
              {area.max, uv.max, color}, {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}) {}

Rect Polygon::Bounds() const {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : Corners()) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

void Polygon::Cut(Vec2 point, Vec2 inward) {
    const Polygon whole = *this;
    const auto keep = [this](const Corner& corner) {
        if (count < kMaxCorners) corners[count++] = corner;
    };
    count = 0;
    for (size_t i = 0; i < whole.count; ++i) {
        const Corner& from = whole.corners[i];
        const Corner& to = whole.corners[(i + 1) % whole.count];
        const float fromDepth = glm::dot(from.position - point, inward);
        const float toDepth = glm::dot(to.position - point, inward);
        if (fromDepth >= 0) keep(from);
        // Both ends lie on one side, or one is on the line itself, so there is no crossing to add.
        // This also keeps the next division from being by zero.
        if (fromDepth * toDepth >= 0) continue;
        // Depths of 3 and -1 cross at 3 / 4 of the way.
        const float t = fromDepth / (fromDepth - toDepth);
        keep({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
              Color::Lerp(from.color, to.color, t)});
    }
}

void Polygon::CutTo(const Rect& area) {
    const Rect bounds = Bounds();
    if (bounds.Intersection(area).IsEmpty()) {
        count = 0;
        return;
    }
    if (bounds.min.x < area.min.x) Cut(area.min, {1, 0});
    if (bounds.min.y < area.min.y) Cut(area.min, {0, 1});
    if (bounds.max.x > area.max.x) Cut(area.max, {-1, 0});
    if (bounds.max.y > area.max.y) Cut(area.max, {0, -1});
}
