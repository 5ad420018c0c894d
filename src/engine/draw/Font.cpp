/*
 * Measures characters in ems and draws them as white pictures with SDL_ttf. Advances and kernings
 * are measured once on a copy of the font that stays at a large size, and are then remembered. A
 * second copy is resized for each picture, so drawing does not disturb the measuring. Rasterise
 * draws the glyph, or a hollow box for a character the font lacks, and passes it through Grown for
 * the outline and the rim.
 */
#include "engine/draw/Font.h"

#include <string>
#include <unordered_map>

#include <SDL2/SDL_ttf.h>

#include "engine/core/Lasting.h"
#include "engine/core/Resources.h"
#include "engine/draw/Sdl.h"

namespace {

// Measured this large, rounding to whole pixels loses nothing.
constexpr int kMeasuringSize = 1000;
constexpr float kBoxAdvance = 0.7f;
constexpr float kBoxMargin = 0.08f;
constexpr float kBoxStroke = 0.09f;

std::shared_ptr<TTF_Font> OpenMainFont() {
    // Both copies of the font come through here, and the second finds the library already started.
    if (!TTF_WasInit() && TTF_Init() != 0) Sdl::Fail("cannot start the font library");
    const auto file = Resources::Root() / "Font/Main.otf";
    auto font = Sdl::Own(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont, "cannot read " + file.string());
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

struct Typeface {
    std::shared_ptr<TTF_Font> measuring = OpenMainFont();
    std::shared_ptr<TTF_Font> drawing = OpenMainFont();
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, float> kernings;
};

bool FontHas(char32_t character) {
    return TTF_GlyphIsProvided32(Lasting<Typeface>().measuring.get(), character);
}

float MeasureAdvance(char32_t character) {
    // A missing character is as wide as the box that RasteriseBox draws in its place.
    if (!FontHas(character)) return kBoxAdvance;
    int advance = 0;
    TTF_GlyphMetrics32(Lasting<Typeface>().measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
}

// The font's kerning shows only in shaped text. The spaces keep overhanging ink out of the measure.
float MeasureKerning(char32_t left, char32_t right) {
    const auto width = [](const std::string& text) {
        int pixels = 0;
        TTF_SizeUTF8(Lasting<Typeface>().measuring.get(), (" " + text + " ").c_str(), &pixels, nullptr);
        return static_cast<float>(pixels) / kMeasuringSize;
    };
    // One byte holds the character because Kerning lets only printable ASCII through.
    const std::string first(1, static_cast<char>(left));
    const std::string second(1, static_cast<char>(right));
    // The spaces cancel out: with s for their width, (a + b + k + s) - (a + s) - (b + s) + s
    // leaves the kerning k.
    return width(first + second) - width(first) - width(second) + width("");
}

Font::Raster RasteriseBox(int size) {
    const auto pixels = [size](float ems) { return std::max(1, static_cast<int>(std::lround(ems * size))); };
    const int stroke = pixels(kBoxStroke);
    // At size 100 the box is 54 pixels wide with walls of 9, and margins of 8 on both sides fill
    // up its advance of 70.
    Pixels box(pixels(kBoxAdvance - 2 * kBoxMargin), pixels(Font::kCapHeight), {255, 255, 255, 255});
    for (int y = stroke; y < box.height - stroke; ++y) {
        for (int x = stroke; x < box.width - stroke; ++x) box.At(x, y) = {};
    }
    // The pen is measured from the picture's top left: one margin to the left of the box, and
    // level with its bottom edge.
    return {box, {-kBoxMargin * size, box.height}};
}

Font::Raster RasteriseGlyph(char32_t character, int size) {
    TTF_Font* font = Lasting<Typeface>().drawing.get();
    TTF_SetFontSize(font, size);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr);
    // A character without ink, such as a space, gives an empty raster, to which Grown adds only a
    // clear rim.
    if (right <= left || top <= bottom) return {};

    const auto line = Sdl::Own(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface,
                               "cannot draw a character");
    // The baseline lies the font's ascent below the surface's top, or lower when the glyph itself
    // rises higher; the ink starts `top` rows above it.
    const int baseline = std::max(TTF_FontAscent(font), top);
    // Ink that starts left of the pen has a negative `left`, which is no column of the surface, so
    // the cut starts at 0 while the pen below keeps the true value.
    Pixels ink = Sdl::ToPixels(*line).Cropped(std::max(left, 0), baseline - top, right - left, top - bottom);
    ink.Premultiply();
    return {std::move(ink), {-left, top}};
}

bool IsInsideInk(const Pixels& ink, int x, int y) {
    // The border is ruled out first, so that all four neighbours read below exist.
    if (x == 0 || y == 0 || x == ink.width - 1 || y == ink.height - 1) return false;
    return std::min({ink.At(x - 1, y).a, ink.At(x + 1, y).a, ink.At(x, y - 1).a, ink.At(x, y + 1).a}) == 255;
}

// Stamps a disc on every texel of the ink's edge, which rounds the corners like a felt pen. Even without a radius the
// result has a clear rim for the edge to fade into.
Font::Raster Grown(const Font::Raster& raster, float radius) {
    const Pixels& ink = raster.pixels;
    // A radius of 2.5 gives a rim of 4 texels: three that the disc can reach and one that stays
    // clear.
    const int rim = static_cast<int>(std::ceil(radius)) + 1;
    Pixels grown(ink.width + 2 * rim, ink.height + 2 * rim);
    const auto stamp = [&](int x, int y, int reach, float coverage) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // The disc fades out over about one texel. With radius 2 and full coverage the
                // value is 255 up to a distance of 2, and 194 at the offset (2, 1), which is 2.24
                // away.
                const auto value = static_cast<uint8_t>(255 * Clamp01(radius + coverage - glm::length(Vec2(dx, dy))));
                Pixels::Rgba& texel = grown.At(x + rim + dx, y + rim + dy);
                // Keeping the greater value lets overlapping discs merge without adding up.
                if (value > texel.a) texel = {value, value, value, value};
            }
        }
    };
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            // Texels within the ink stamp only themselves, since the discs along the edge already
            // make the outline.
            if (ink.At(x, y).a > 0) stamp(x, y, IsInsideInk(ink, x, y) ? 0 : rim - 1, ink.At(x, y).a / 255.0f);
        }
    }
    return {std::move(grown), raster.pen + Vec2(rim, rim)};
}

}  // namespace

float Font::Advance(char32_t character) {
    const auto [advance, isNew] = Lasting<Typeface>().advances.try_emplace(character);
    if (isNew) advance->second = MeasureAdvance(character);
    return advance->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    // Digits keep their columns, so that a counting number does not jitter.
    const auto isKerned = [](char32_t c) { return c > U' ' && c <= U'~' && (c < U'0' || c > U'9'); };
    if (!isKerned(left) || !isKerned(right)) return 0;
    // The left character fills the upper 32 bits of the key, so "AV" and "VA" are kept apart.
    const auto [kerning, isNew] = Lasting<Typeface>().kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) kerning->second = MeasureKerning(left, right);
    return kerning->second;
}

Font::Raster Font::Rasterise(char32_t character, int size, float outline) {
    return Grown(FontHas(character) ? RasteriseGlyph(character, size) : RasteriseBox(size), outline);
}
