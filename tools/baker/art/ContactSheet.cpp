/*
 * Lays sprites out in rows on one sheet, with each name centred below its picture. The first pass
 * places the cells and gathers the labels, because the sheet's size is known only afterwards. The
 * background and labels are then drawn as one SVG, and the sprites are blended over it in
 * parallel.
 */
#include "baker/art/ContactSheet.h"

#include <algorithm>

#include <fmt/core.h>

#include "baker/art/SpriteLayout.h"
#include "baker/art/Svg.h"
#include "baker/core/Parallel.h"

namespace {

constexpr int kSheetWidth = 1500;
constexpr int kSheetGap = 12;
constexpr int kLabelHeight = 18;
constexpr int kLabelLetterWidth = 8;

void BlendOnto(Bitmap& sheet, const Bitmap& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Bitmap::Texel& over = picture.At(x, y);
            Bitmap::Texel& under = sheet.At(left + x, top + y);
            for (const auto channel : {&Bitmap::Texel::red, &Bitmap::Texel::green, &Bitmap::Texel::blue}) {
                // Moves the channel towards the upper colour by its alpha: from 100 towards 200 at
                // alpha 51 adds 100 * 51 / 255 = 20. The sheet's own alpha stays as it is.
                under.*channel += (over.*channel - under.*channel) * over.alpha / 255;
            }
        }
    }
}

}  // namespace

Bitmap DrawContactSheet(std::span<const SpriteSource> sprites) {
    std::vector<SpriteLayout> layouts;
    std::string labels;
    int x = kSheetGap, y = kSheetGap, width = 0, height = 0;
    for (const SpriteSource& sprite : sprites) {
        SpriteLayout& layout = layouts.emplace_back(SpriteLayout::Measure(sprite));
        const int cellWidth = std::max(layout.width, static_cast<int>(sprite.name.size()) * kLabelLetterWidth);
        // The first condition lets a cell wider than the sheet stand alone in its row instead of
        // leaving an empty row above it.
        if (x > kSheetGap && x + cellWidth > kSheetWidth) {
            x = kSheetGap;
            // `height` already includes the gap below the tallest cell so far, so the new row
            // clears everything above.
            y = height;
        }
        // A name of 10 letters claims 80 texels, so a sprite 48 wide moves 16 to the right.
        layout.x = x + (cellWidth - layout.width) / 2;
        layout.y = y;
        const int baseline = y + layout.height + kLabelHeight;
        labels += fmt::format(R"(<text x="{}" y="{}">{}</text>)", x + cellWidth / 2, baseline, sprite.name);
        x += cellWidth + kSheetGap;
        width = std::max(width, x);
        height = std::max(height, baseline + kSheetGap);
    }
    const std::string backdrop = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="'M PLUS 2'" font-size="13" )"
        R"(text-anchor="middle" fill="#d8d4ff"><rect width="100%" height="100%" fill="#2b2660"/>{}</svg>)",
        width, height, labels);
    Bitmap sheet = DrawSvg(backdrop, "contact sheet", width, height, 1);
    ForEachInParallel(sprites.size(), [&](size_t i) {
        const SpriteLayout& at = layouts[i];
        // Cells do not overlap, so the threads write to separate texels of the shared sheet.
        BlendOnto(sheet, DrawSvg(sprites[i].svg, sprites[i].file, at.width, at.height, at.density), at.x, at.y);
    });
    return sheet;
}
