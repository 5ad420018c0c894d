/*
 * Works out the size of each sprite from its SVG root element and then assigns it a place on the
 * atlas pages. Measure must come first, since PackSprites relies on its limits: a side that passes
 * fits an empty page together with its margins.
 */
#include "baker/art/SpriteLayout.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <fmt/core.h>
#include <stb/stb_rect_pack.h>

#include "baker/core/Source.h"

namespace {

// An absent attribute and an empty one both take the fallback. Without a fallback, as for width,
// they are an error.
template <size_t Count>
std::array<float, Count> ReadNumbers(const SpriteSource& sprite, const char* attribute, const char* fallback = "") {
    const std::string text = sprite.Attribute(attribute);
    std::istringstream words(text.empty() ? fallback : text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) words >> number;
    std::string rest;
    // Too few numbers make the stream fail, and anything left over is refused too, so 48px is
    // rejected for its px.
    if (!words || words >> rest || std::ranges::min(numbers) < 0) {
        throw BakeError(sprite.file, 1,
                        fmt::format("{} must be {} plain number(s), not \"{}\"", attribute, Count, text));
    }
    return numbers;
}

}  // namespace

SpriteLayout SpriteLayout::Measure(const SpriteSource& sprite) {
    const auto [width] = ReadNumbers<1>(sprite, "width");
    const auto [height] = ReadNumbers<1>(sprite, "height");
    const auto [density] = ReadNumbers<1>(sprite, "data-density", "1");
    const auto slice = ReadNumbers<4>(sprite, "data-slice", "0 0 0 0");
    if (slice[0] + slice[2] > width || slice[1] + slice[3] > height) {
        throw BakeError(sprite.file, 1, "the borders of data-slice overlap");
    }
    const auto texels = [&](float units) {
        const float count = std::round(units * density);
        // The largest side is 2048 - 2 * 2 = 2044 texels. A side of 33 units at density 1.5 gives
        // 49.5, which rounds to 50.
        if (count >= 1 && count <= kAtlasPageSize - 2 * kSpriteMargin) return static_cast<int>(count);
        throw BakeError(sprite.file, 1, fmt::format("a side of {} texels does not fit an atlas page", count));
    };
    return {texels(width), texels(height), density, slice};
}

int PackSprites(std::span<SpriteLayout> layouts) {
    std::vector<stbrp_rect> waiting(layouts.size());
    for (size_t i = 0; i < layouts.size(); ++i) {
        // The id leads back to the layout after packed rectangles have been erased and the
        // positions in `waiting` have shifted.
        waiting[i].id = static_cast<int>(i);
        waiting[i].w = layouts[i].width + 2 * kSpriteMargin;
        waiting[i].h = layouts[i].height + 2 * kSpriteMargin;
    }
    // One node per texel of page width lets the packer work at full precision.
    std::vector<stbrp_node> skyline(kAtlasPageSize);
    int page = 0;
    // Each round fills a fresh page with what the last one left over. It ends because at least one
    // rectangle fits an empty page; an oversized one would keep it going forever.
    for (; !waiting.empty(); ++page) {
        stbrp_context packer;
        stbrp_init_target(&packer, kAtlasPageSize, kAtlasPageSize, skyline.data(), kAtlasPageSize);
        stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
        for (const stbrp_rect& rect : waiting) {
            if (!rect.was_packed) continue;
            SpriteLayout& layout = layouts[rect.id];
            layout.page = page;
            // The packed rectangle includes the margin, while the layout points at the picture
            // inside it.
            layout.x = rect.x + kSpriteMargin;
            layout.y = rect.y + kSpriteMargin;
        }
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return page;
}
