#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/draw/Polygon.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/DrawOrder.h"

class PictureCache;

// How a sprite's own colours are shown. A silhouette is white wherever the sprite is opaque.
enum class Tone : uint8_t { Normal, HalfGrey, Grey, Silhouette };

// The triangles of one frame, from back to front, in pixels from the canvas's top left. Graphics add their shapes to
// it. Its memory is reused from frame to frame.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        std::array<uint8_t, 4> color;
        Vec2 uv;
    };
    // A run of indices that is sent in one draw call.
    struct Batch {
        Blend blend;
        size_t firstIndex;
        size_t indexCount;
    };

    // With premultiplied alpha both blends share a batch.
    DrawList(PictureCache& pictures, bool premultiplied) : pictures(pictures), premultiplied(premultiplied) {}

    // Collects everything on the stage.
    void Build(float pixelsPerCanvasUnit);
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

    // For Graphic::Draw. An empty sprite is plain white.

    // The space of the shapes that follow. It starts as the node's; Affine{} is the canvas.
    void SetSpace(const Affine& toCanvas);
    void SetBlend(Blend value) { blend = value; }

    // Corners run anticlockwise from the picture's bottom left.
    void AddQuad(Sprite sprite, const std::array<Vec2, 4>& corners, Color color = kWhite,
                 const Rect& uv = kWholePicture);
    // A sprite of `size` around `centre`, turned anticlockwise.
    void AddSprite(Sprite sprite, Vec2 centre, Vec2 size, float degrees = 0, Color color = kWhite);

    // The general form. `size` is about how large the whole sprite comes out, which picks its level of detail.
    void UseSprite(Sprite sprite, Vec2 size, Tone tone = Tone::Normal);
    void Add(Polygon polygon);

    // One character with its pen at `origin`, grown on all sides by `outline` ems. The graphic's colour only fades it.
    void AddGlyph(char32_t character, Vec2 origin, float size, float outline, Color color);

private:
    void Collect();
    void Begin(const DrawOrder::Entry& entry, const Graphic& graphic);
    void Place(Polygon& polygon, Color overall);
    void Emit(const Polygon& polygon, Color overall);

    PictureCache& pictures;
    bool premultiplied;
    DrawOrder order;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    Affine canvasToPixels;
    Affine toPixels;
    // Pixels a unit along the axes of the current space.
    Vec2 spaceScale{1, 1};
    Rect clip;
    Color tint;
    Blend blend = Blend::Normal;
    // Where the picture in use lies in the cache's texture.
    Rect picture;
};
