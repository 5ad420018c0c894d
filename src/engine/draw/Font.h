#pragma once

#include "engine/core/Math.h"
#include "engine/draw/Pixels.h"

// The game's one typeface. Its measures are in ems and need no display. A character that it lacks is a hollow box.
namespace Font {

inline constexpr float kCapHeight = 0.73f;

float Advance(char32_t character);
// What to add to the advance of `left` when `right` follows it.
float Kerning(char32_t left, char32_t right);

// A white character with premultiplied alpha.
struct Raster {
    Pixels pixels;
    // The pen's place on the baseline, from the top left.
    Vec2 pen;
};

// `size` pixels to the em, and grown on all sides by `outline` pixels.
Raster Rasterise(char32_t character, int size, float outline);

}  // namespace Font
