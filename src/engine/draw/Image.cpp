/*
 * Turns a sprite, or a plain rectangle, into polygons for the draw list. ForEachPiece picks whole,
 * sliced or tiled drawing and chooses the sprite in the list, and CutToFill trims each polygon
 * before the visitor gets it. Draw goes through this once for the picture and, while a shine is
 * sweeping, a second time for the light, so the light follows the same slices, tiles and fill.
 */
#include "engine/draw/Image.h"

#include "engine/core/Time.h"
#include "engine/draw/Shine.h"
#include "engine/scene/Node.h"

namespace {

// ForEachTile steps by the tile size, so this floor keeps a tiny scale from making countless
// tiles, or a zero one from looping for ever.
constexpr float kSmallestTile = 4;

// Borders that do not fit shrink alike in both directions, so that round corners stay round.
float BorderScale(const Slices& borders, Vec2 size, float wanted) {
    // Borders of 30 and 30 in a width of 40 bring the scale down to 40 / 60. Borders of zero never
    // reach the division, as 0 is not greater than the size.
    const Vec2 both{borders.left + borders.right, borders.top + borders.bottom};
    if (both.x * wanted > size.x) wanted = size.x / both.x;
    if (both.y * wanted > size.y) wanted = size.y / both.y;
    return wanted;
}

std::array<Vec2, 4> SliceLines(const Rect& area, const Slices& borders, Vec2 scale) {
    return {area.min, area.min + Vec2(borders.left, borders.bottom) * scale,
            area.max - Vec2(borders.right, borders.top) * scale, area.max};
}

void ForEachSlice(Sprite sprite, const Rect& area, float borderScale, const auto& visit) {
    const auto lines = SliceLines(area, sprite.Borders(), Vec2(borderScale));
    // The same borders cut the picture, but divided by its size, so that they become shares from 0
    // to 1.
    const auto uvs = SliceLines(kWholePicture, sprite.Borders(), 1.0f / sprite.Size());
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            if (!cell(lines).IsEmpty()) visit(Polygon(cell(lines), cell(uvs)));
        }
    }
}

void ForEachTile(const Rect& area, Vec2 tileSize, Vec2 shift, const auto& visit) {
    // Starts at most one tile before the area, so that a shifted pattern leaves no gap: a shift of
    // 0.25 with tiles of 40 starts 30 before the edge. CutTo trims what sticks out.
    const Vec2 start = area.min + (glm::fract(shift) - 1.0f) * tileSize;
    for (float y = start.y; y < area.max.y; y += tileSize.y) {
        for (float x = start.x; x < area.max.x; x += tileSize.x) {
            Polygon tile({{x, y}, Vec2(x, y) + tileSize}, kWholePicture);
            tile.CutTo(area);
            visit(tile);
        }
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) node.SetSize(sprite.Size());
}

Rect Image::Area() const {
    if (!preserveAspect || !sprite) return node.LocalRect();
    // The smaller ratio fits both ways: a sprite of 100 by 50 in a room of 200 by 200 has ratios 2
    // and 4, and becomes 200 by 100.
    const Vec2 room = node.Size() / sprite.Size();
    const Vec2 size = sprite.Size() * std::min(room.x, room.y);
    return {-node.Pivot() * size, (1.0f - node.Pivot()) * size};
}

void Image::CutToFill(Polygon piece, const Rect& area, const auto& visit) const {
    if (fill == Fill::None || fillAmount >= 1) return visit(piece);
    const float sense = fillReversed ? -1 : 1;
    if (fill != Fill::Radial) {
        const Vec2 forwards = sense * (fill == Fill::Horizontal ? Vec2(1, 0) : Vec2(0, 1));
        // The line is placed in the whole area, not in the piece, so that all slices and tiles end
        // at one edge. In a width of 200, an amount of 0.25 puts it 50 left of the centre, or 50
        // right of it when reversed.
        piece.Cut(area.Centre() + forwards * area.Size() * (fillAmount - 0.5f), -forwards);
        return visit(piece);
    }
    // Only up to half a turn is a wedge convex.
    const auto ahead = [sense](float turns) { return Direction(-sense * 360 * turns) * sense; };
    // Each half turn is a wedge of its own. An amount of 0.7 gives the whole first half, then a
    // wedge of 0.2 turns.
    for (const float from : {0.0f, 0.5f}) {
        if (fillAmount <= from) return;
        Polygon wedge = piece;
        wedge.Cut(area.Centre(), ahead(from));
        if (fillAmount < from + 0.5f) wedge.Cut(area.Centre(), -ahead(fillAmount));
        visit(wedge);
    }
}

void Image::ForEachPiece(DrawList& list, Tone shownTone, const auto& visit) const {
    const Rect area = Area();
    if (area.IsEmpty() || (fill != Fill::None && fillAmount <= 0)) return;
    const auto visitFilled = [&](const Polygon& piece) { CutToFill(piece, area, visit); };
    if (tiled && sprite) {
        const Vec2 tileSize = glm::max(sprite.Size() * detailScale, kSmallestTile);
        // Whole tiles are dropped in double precision, before the narrowing to float, so that the
        // drift stays smooth however long the clock has run.
        const Vec2 drift(glm::fract(glm::dvec2(scrollSpeed) * Time::Now()));
        list.UseSprite(sprite, tileSize, shownTone);
        ForEachTile(area, tileSize, scroll + drift, visitFilled);
    } else if (sprite.IsSliced()) {
        const float borderScale = BorderScale(sprite.Borders(), area.Size(), detailScale);
        list.UseSprite(sprite, sprite.Size() * borderScale, shownTone);
        ForEachSlice(sprite, area, borderScale, visitFilled);
    } else {
        list.UseSprite(sprite, area.Size(), shownTone);
        visitFilled(Polygon(area, kWholePicture));
    }
}

void Image::Draw(DrawList& list) const {
    ForEachPiece(list, tone, [&](const Polygon& piece) { list.Add(piece); });
    if (!shine) return;
    if (const auto progress = shine->Progress()) DrawShine(list, *progress);
}

void Image::DrawShine(DrawList& list, float progress) const {
    const Rect area = Area();
    const Vec2 forwards = Direction(shine->degrees);
    // The area's extent along the direction of travel: 200 by 100 along (0.6, 0.8) gives 120 + 80
    // = 200.
    const float span = glm::dot(area.Size(), glm::abs(forwards));
    const float halfWidth = span * shine->width / 2;
    if (halfWidth <= 0) return;
    // The extra width lets the band start and end just outside: with a span of 200 and a half
    // width of 45, the crest runs from -145 to 145 around the centre.
    const Vec2 crest = area.Centre() + forwards * (progress - 0.5f) * (span + 2 * halfWidth);

    list.SetBlend(Blend::Additive);
    ForEachPiece(list, Tone::Silhouette, [&](const Polygon& piece) {
        // The light fades in a straight line to either side of the crest, so each side needs its
        // own polygon with an edge on the crest. Corners there get full brightness, and those half
        // a width away get none.
        for (const Vec2 outward : {forwards, -forwards}) {
            Polygon slope = piece;
            slope.Cut(crest, outward);
            slope.Cut(crest + outward * halfWidth, -outward);
            for (Corner& corner : slope.Corners()) {
                corner.color.a = shine->brightness * (1 - glm::dot(corner.position - crest, outward) / halfWidth);
            }
            list.Add(slope);
        }
    });
}
