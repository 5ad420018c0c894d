/*
 * Packs pictures into one texture and remembers where each lies. Both kinds of Find look for a
 * ready variant first; failing that they prepare the pixels and pass them to Store, which adds a
 * rim, takes room on a shelf and uploads. Without room the invisible region is remembered in its
 * place, and stays so until Clear. Clear reuses the whole texture, so regions and Glyph references
 * from before it must not be kept.
 */
#include "engine/draw/PictureCache.h"

#include <cmath>

#include "engine/draw/Font.h"

namespace {

// Smooth filtering looks best when it shrinks a picture a little, and starts to skip texels beyond this.
constexpr float kMaxTexelsPerPixel = 2.2f;
// The smallest variant is thus a sixteenth of the full size.
constexpr int kMaxHalvings = 4;

// A character is drawn from a larger one, so that it is as sharp between pixels as on them.
constexpr float kGlyphOversampling = 1.5f;
// These must stay in ascending order for the binary search in Find.
constexpr std::array kGlyphSizes{12, 16, 20, 26, 34, 44, 58, 76, 100, 130, 170, 224};
constexpr float kOutlineStepsPerTexel = 4;

constexpr int kShelfHeightStep = 8;

void Desaturate(Pixels& pixels, float share, float brightness) {
    for (Pixels::Rgba& texel : pixels.texels) {
        // Taken before any channel is overwritten. The weights add up to 1, so with a brightness
        // of at most 1 no premultiplied colour rises above its alpha.
        const float grey = 0.3f * texel.r + 0.59f * texel.g + 0.11f * texel.b;
        for (uint8_t* channel : {&texel.r, &texel.g, &texel.b}) {
            *channel = static_cast<uint8_t>(brightness * std::lerp(static_cast<float>(*channel), grey, share));
        }
    }
}

void ApplyTone(Pixels& pixels, Tone tone) {
    switch (tone) {
        case Tone::Normal: return;
        case Tone::HalfGrey: return Desaturate(pixels, 0.55f, 0.9f);
        case Tone::Grey: return Desaturate(pixels, 1, 0.85f);
        case Tone::Silhouette:
            // White at the texel's own alpha, in premultiplied form.
            for (Pixels::Rgba& texel : pixels.texels) texel.r = texel.g = texel.b = texel.a;
    }
}

}  // namespace

PictureCache::PictureCache(const AtlasPages& pages, int textureSize, Upload upload)
    : pages(pages), textureSize(textureSize), upload(std::move(upload)) {
    Clear();
}

void PictureCache::Clear() {
    shelves.clear();
    sprites.clear();
    glyphs.clear();
    full = false;
    // Both regions take room like any picture, so they must be stored again after the shelves are
    // emptied. The constructor comes through here too, so `upload` must work by then.
    white = Store({1, 1, {255, 255, 255, 255}}, {1, 1});
    invisible = Store({1, 1}, {1, 1});
}

Rect PictureCache::Find(const AtlasEntry& sprite, Tone tone, float texelsPerPixel) {
    int halvings = 0;
    // At 5 texels a pixel this halves twice, to 2.5 and then 1.25.
    for (; texelsPerPixel > kMaxTexelsPerPixel && halvings < kMaxHalvings; texelsPerPixel /= 2) ++halvings;
    auto& variants = sprites[&sprite];
    for (const Variant& variant : variants) {
        if (variant.tone == tone && variant.halvings == halvings) return variant.region;
    }
    Pixels pixels = pages.Cut(sprite);
    // Halved needs premultiplied alpha, and so does the silhouette tone, so this comes first.
    pixels.Premultiply();
    for (int i = 0; i < halvings; ++i) pixels = pixels.Halved();
    ApplyTone(pixels, tone);
    // An odd size rounds up when halved, but only the true share is shown: 5 texels become 3, of
    // which the region covers 2.5.
    const Rect region = Store(pixels, Vec2(sprite.width, sprite.height) / static_cast<float>(1 << halvings));
    variants.push_back({tone, halvings, region});
    return region;
}

const PictureCache::Glyph& PictureCache::Find(char32_t character, float pixelsPerEm, float outline) {
    // Takes the next size up: 20 pixels times 1.5 is 30, which gives 34. The search stops before
    // the last entry, so anything beyond 170 gets 224 and the end is never read.
    const int size = *std::lower_bound(kGlyphSizes.begin(), kGlyphSizes.end() - 1, pixelsPerEm * kGlyphOversampling);
    // Rounding to quarter texels lets near-equal outlines share a glyph. The clamp keeps the steps
    // to 224 * 4 = 896 at most, well within the key's low 16 bits.
    const auto outlineSteps = static_cast<uint16_t>(std::lround(Clamp01(outline) * size * kOutlineStepsPerTexel));
    const auto [entry, isNew] = glyphs.try_emplace(uint64_t{character} << 32 | size << 16 | outlineSteps);
    if (isNew) {
        const auto [pixels, pen] = Font::Rasterise(character, size, outlineSteps / kOutlineStepsPerTexel);
        const Vec2 extent(pixels.width, pixels.height);
        // The pen is measured downwards from the top and the bounds upwards from the pen: 40 rows
        // with the pen at 30 reach from -10 to 30.
        const Vec2 bottomLeft(-pen.x, pen.y - extent.y);
        const auto em = static_cast<float>(size);
        entry->second = {Store(pixels, extent), {bottomLeft / em, (bottomLeft + extent) / em}};
    }
    return entry->second;
}

Rect PictureCache::Store(const Pixels& pixels, Vec2 usedSize) {
    // A rim of repeated edge texels keeps the neighbours from bleeding in.
    Pixels rimmed = pixels.Cropped(-1, -1, pixels.width + 2, pixels.height + 2);
    Shelf* shelf = ShelfFor(rimmed.width, rimmed.height);
    if (!shelf) {
        full = true;
        return invisible;
    }
    const int left = std::exchange(shelf->usedWidth, shelf->usedWidth + rimmed.width);
    upload(left, shelf->top, std::move(rimmed));
    // Steps over the rim, which is uploaded but lies outside the region.
    const Vec2 topLeft(left + 1, shelf->top + 1);
    const auto side = static_cast<float>(textureSize);
    return {(topLeft + Vec2(0, usedSize.y)) / side, (topLeft + Vec2(usedSize.x, 0)) / side};
}

PictureCache::Shelf* PictureCache::ShelfFor(int width, int height) {
    // Rounding up, as from 19 to 24, lets pictures of similar height share a shelf.
    height = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    for (Shelf& shelf : shelves) {
        // A shelf over half as tall again is refused, so that low pictures do not waste tall
        // shelves.
        const bool suits = shelf.height >= height && shelf.height <= height + height / 2;
        if (suits && shelf.usedWidth + width <= textureSize) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (top + height > textureSize || width > textureSize) return nullptr;
    // The pointer lasts only until another shelf is added, as the vector may move.
    return &shelves.emplace_back(Shelf{top, height, 0});
}
