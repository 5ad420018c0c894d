#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/draw/AtlasPages.h"
#include "engine/draw/DrawList.h"

// The one texture that everything is drawn from, so that a whole frame is one draw call. Sprites and characters are
// put into it when they are first seen, in the tone and at about the size they are seen in, which keeps them crisp in
// a small window and a large one. When it is full it starts afresh with what the screen shows then.
class PictureCache {
public:
    // Writes pixels with premultiplied alpha into the texture.
    using Upload = std::function<void(int x, int y, Pixels pixels)>;

    struct Glyph {
        Rect region;
        // Around the pen, in ems.
        Rect bounds;
    };

    PictureCache(const AtlasPages& pages, int textureSize, Upload upload);

    // Regions are in texture coordinates; `min` is the picture's bottom left, so it has the greater y.
    Rect White() const { return white; }
    Rect Find(const AtlasEntry& sprite, Tone tone, float texelsPerPixel);
    // `outline` is in ems.
    const Glyph& Find(char32_t character, float pixelsPerEm, float outline);

    // Something has not found room, and has been given an invisible region.
    bool IsFull() const { return full; }
    void Clear();

private:
    struct Shelf {
        int top, height, usedWidth;
    };
    struct Variant {
        Tone tone;
        int halvings;
        Rect region;
    };

    Rect Store(const Pixels& pixels, Vec2 usedSize);
    Shelf* ShelfFor(int width, int height);

    const AtlasPages& pages;
    int textureSize;
    Upload upload;
    std::vector<Shelf> shelves;
    std::unordered_map<const AtlasEntry*, std::vector<Variant>> sprites;
    std::unordered_map<uint64_t, Glyph> glyphs;
    Rect white;
    Rect invisible;
    bool full = false;
};
