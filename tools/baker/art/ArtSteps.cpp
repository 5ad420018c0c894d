/*
 * Turns the drawings of the art folder into atlas pages with a text listing per atlas, and passes
 * the font through unchanged. AtlasJobs reads the sprites at once but leaves the drawing to the
 * job, where BakeAtlases measures, packs, draws, pastes and encodes them in that order. All
 * atlases share one job and one set of pages, so any changed sprite packs everything anew, while
 * the cache spares the unchanged ones from being redrawn.
 */
#include "baker/art/ArtSteps.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "BakerPaths.h"
#include "baker/art/SpriteLayout.h"
#include "baker/art/Svg.h"
#include "baker/core/Cache.h"
#include "baker/core/Parallel.h"
#include "baker/core/Source.h"

namespace {

// Raise the number when a change to the baker alters what the same drawings give.
constexpr const char* kArtRevision = "art 1\n";

Bitmap DrawSprite(const SpriteSource& sprite, const SpriteLayout& layout) {
    Bitmap bitmap{layout.width, layout.height};
    const size_t size = bitmap.texels.size() * sizeof(Bitmap::Texel);
    // The size and density need no place in the key, because they are measured from the SVG text
    // that is already in it.
    const std::string bytes = Cached(kArtRevision + sprite.svg, [&] {
        Bitmap drawn = DrawSvg(sprite.svg, sprite.file, layout.width, layout.height, layout.density);
        drawn.BleedColour();
        return std::string(reinterpret_cast<const char*>(drawn.texels.data()), size);
    });
    // The smaller size keeps the copy inside both buffers if a cached entry has another length.
    // Texels it does not reach stay clear.
    std::memcpy(bitmap.texels.data(), bytes.data(), std::min(size, bytes.size()));
    return bitmap;
}

BakedFiles BakeAtlases(const std::vector<SpriteSource>& sprites) {
    std::vector<SpriteLayout> layouts;
    std::ranges::transform(sprites, std::back_inserter(layouts), SpriteLayout::Measure);
    // PackSprites also fills in page, x and y of each layout, so it must run before anything is
    // pasted.
    std::vector<Bitmap> pages(PackSprites(layouts), Bitmap{kAtlasPageSize, kAtlasPageSize});
    ForEachInParallel(sprites.size(), [&](size_t i) {
        const SpriteLayout& at = layouts[i];
        // Threads may write to the same page without a lock, because the packed rectangles include
        // the margins and do not overlap.
        pages[at.page].Paste(DrawSprite(sprites[i], at), at.x, at.y, kSpriteMargin);
    });
    std::vector<std::string> pngs(pages.size());
    ForEachInParallel(pages.size(), [&](size_t i) { pngs[i] = pages[i].ToPng(); });

    BakedFiles files;
    for (size_t i = 0; i < pngs.size(); ++i) files[fmt::format("SpriteAtlas/page{}.png", i)] = std::move(pngs[i]);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const SpriteLayout& at = layouts[i];
        files["SpriteAtlas/" + sprites[i].atlas] +=
            fmt::format("{} {} {} {} {} {} {} {}\n", sprites[i].name, at.page, at.x, at.y, at.width, at.height,
                        at.density, fmt::join(at.slice, " "));
    }
    return files;
}

}  // namespace

std::vector<BakeJob> AtlasJobs(const std::filesystem::path& sources) {
    const auto sprites = ReadSprites(sources / "art");
    std::string inputs = kArtRevision;
    for (const auto& sprite : sprites) inputs += fmt::format("{} {} {}\n", sprite.atlas, sprite.name, sprite.svg);
    // The job holds its own copy of the sprites, since it runs after this function has returned.
    return {{std::move(inputs), [sprites] { return BakeAtlases(sprites); }}};
}

std::vector<BakeJob> FontJobs(const std::filesystem::path&) {
    const std::string font = Source::Read(kFontFile).text;
    return {{font, [font] { return BakedFiles{{"Font/Main.otf", font}}; }}};
}
