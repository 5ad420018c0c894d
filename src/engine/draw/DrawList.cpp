/*
 * Turns the graphics on the stage into coloured triangles in pixels. Build sets the canvas
 * transform and has Collect walk the draw order; for each visible graphic Begin sets the clip,
 * tint, blend, picture and space, and the graphic's Draw then calls back into the Add methods.
 * Their shapes pass through Place, which transforms and clips them, and Emit, which colours them
 * and joins them to a batch. A shape takes the picture in use at that moment, so UseSprite must
 * come before Add.
 */
#include "engine/draw/DrawList.h"

#include <cmath>

#include "engine/core/Faults.h"
#include "engine/draw/Camera.h"
#include "engine/draw/PictureCache.h"

namespace {

uint8_t ChannelByte(float value) {
    return static_cast<uint8_t>(std::lround(Clamp01(value) * 255));
}

}  // namespace

void DrawList::Build(float pixelsPerCanvasUnit) {
    const Vec2 offset = Camera::Offset();
    // Canvas y runs up from the centre and pixel y runs down from the top left. On a canvas of,
    // say, 800 by 600 at 2 pixels a unit, (0, 0) lands on (800, 600) and (0, 300) on (800, 0).
    canvasToPixels = {{pixelsPerCanvasUnit, 0},
                      {0, -pixelsPerCanvasUnit},
                      (kCanvasSize / 2.0f + Vec2(-offset.x, offset.y)) * pixelsPerCanvasUnit};
    Collect();
    // The vertices hold places in the cache's texture, so after clearing it the whole list must be
    // gathered anew. This happens at most once, even if the frame fills the cache again.
    if (!pictures.IsFull()) return;
    pictures.Clear();
    Collect();
}

void DrawList::Collect() {
    vertices.clear();
    indices.clear();
    batches.clear();
    for (const DrawOrder::Entry& entry : order.Collect()) {
        const Graphic* graphic = entry.node->graphic;
        if (!graphic || !graphic->IsEnabled() || entry.alpha * graphic->color.a <= 0 || entry.clip.IsEmpty()) continue;
        Begin(entry, *graphic);
        Faults::Guard(entry.node->name, [&] { graphic->Draw(*this); });
    }
}

void DrawList::Begin(const DrawOrder::Entry& entry, const Graphic& graphic) {
    // The flipped y axis swaps top and bottom, so the least corner in pixels comes from the clip's
    // greatest y.
    clip = {canvasToPixels.Apply({entry.clip.min.x, entry.clip.max.y}),
            canvasToPixels.Apply({entry.clip.max.x, entry.clip.min.y})};
    // A shaken camera looks past the canvas's edge, where an oversized backdrop should still show.
    if (entry.clip == Node::Stage().LocalRect()) clip = {{}, kCanvasSize * canvasToPixels.xAxis.x};
    tint = graphic.color.WithAlpha(graphic.color.a * entry.alpha);
    blend = graphic.blend;
    picture = pictures.White();
    SetSpace(entry.node->ToCanvas());
}

void DrawList::SetSpace(const Affine& toCanvas) {
    toPixels = canvasToPixels * toCanvas;
    spaceScale = {glm::length(toPixels.xAxis), glm::length(toPixels.yAxis)};
}

void DrawList::UseSprite(Sprite sprite, Vec2 size, Tone tone) {
    if (!sprite) {
        picture = pictures.White();
        return;
    }
    const AtlasEntry& entry = *sprite.Entry();
    // A sprite 200 texels wide drawn across 50 pixels has 4 texels a pixel. The less shrunken axis
    // decides the level of detail, and a size below one pixel counts as one, which also avoids
    // dividing by zero.
    const Vec2 texelsPerPixel = Vec2(entry.width, entry.height) / glm::max(glm::abs(size) * spaceScale, 1.0f);
    picture = pictures.Find(entry, tone, std::min(texelsPerPixel.x, texelsPerPixel.y));
}

void DrawList::AddQuad(Sprite sprite, const std::array<Vec2, 4>& corners, Color color, const Rect& uv) {
    constexpr float kLeastShare = 1e-3f;
    const Vec2 size{glm::distance(corners[0], corners[1]), glm::distance(corners[0], corners[3])};
    // A quad may show only a part of the sprite, so its size is scaled up to that of the whole:
    // half the width across 40 units counts as 80.
    UseSprite(sprite, size / glm::max(glm::abs(uv.Size()), kLeastShare));
    Polygon quad({}, uv, color);
    for (size_t i = 0; i < corners.size(); ++i) quad.Corners()[i].position = corners[i];
    Place(quad, tint);
}

void DrawList::AddSprite(Sprite sprite, Vec2 centre, Vec2 size, float degrees, Color color) {
    const Vec2 direction = Direction(degrees);
    const Vec2 right = direction * size.x / 2.0f;
    const Vec2 up = Vec2(-direction.y, direction.x) * size.y / 2.0f;
    AddQuad(sprite, {centre - right - up, centre + right - up, centre + right + up, centre - right + up}, color);
}

void DrawList::Add(Polygon polygon) {
    Place(polygon, tint);
}

void DrawList::AddGlyph(char32_t character, Vec2 origin, float size, float outline, Color color) {
    // The cache is asked for the size in pixels along the more enlarged axis, while the bounds are
    // in ems and grow by the size in the current space.
    const auto& glyph = pictures.Find(character, size * std::max(spaceScale.x, spaceScale.y), outline);
    picture = glyph.region;
    Polygon quad({origin + glyph.bounds.min * size, origin + glyph.bounds.max * size}, kWholePicture, color);
    // The ink lies under the letters and would darken them as they turn transparent, so it fades faster.
    Place(quad, kWhite.WithAlpha(outline > 0 ? tint.a * tint.a : tint.a));
}

void DrawList::Place(Polygon& polygon, Color overall) {
    for (Corner& corner : polygon.Corners()) corner.position = toPixels.Apply(corner.position);
    // The clip is in pixels, so the corners must be transformed before the cut.
    polygon.CutTo(clip);
    if (!polygon.IsEmpty()) Emit(polygon, overall);
}

void DrawList::Emit(const Polygon& polygon, Color overall) {
    const int first = static_cast<int>(vertices.size());
    for (const Corner& corner : polygon.Corners()) {
        Color color = corner.color * overall;
        if (premultiplied) {
            // Light is colour that covers nothing.
            const float alpha = Clamp01(color.a);
            // An alpha of zero leaves the background whole, so light can go through the normal
            // blend: an additive (1, 0.5, 0, 0.5) is written as (0.5, 0.25, 0, 0).
            color = color * Color{alpha, alpha, alpha, blend == Blend::Additive ? 0.0f : 1.0f};
        }
        vertices.push_back({corner.position,
                            {ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b), ChannelByte(color.a)},
                            picture.min + picture.Size() * glm::clamp(corner.uv, 0.0f, 1.0f)});
    }

    const Blend batchBlend = premultiplied ? Blend::Normal : blend;
    // Only the last batch may grow, since joining an earlier one would break the order from back
    // to front.
    if (batches.empty() || batches.back().blend != batchBlend) batches.push_back({batchBlend, indices.size(), 0});
    // The polygon is cut into a fan around its first corner: five corners give 0 1 2, 0 2 3 and 0
    // 3 4, counted from `first`.
    for (int last = first + 2; last < static_cast<int>(vertices.size()); ++last) {
        for (const int index : {first, last - 1, last}) indices.push_back(index);
    }
    batches.back().indexCount = indices.size() - batches.back().firstIndex;
}
