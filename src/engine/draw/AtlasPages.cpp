#include "engine/draw/AtlasPages.h"

#include <SDL2/SDL_cpuinfo.h>
#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include "engine/core/Resources.h"

AtlasPages::AtlasPages() {
    // The decoders would otherwise set themselves up on several threads at once: the image library, and SDL's
    // reckoning of what the processor can do. A thread that comes while another is still at it writes down a
    // half-made answer, which SDL keeps for the rest of the run; with that, SDL cannot convert sound, and neither the
    // music nor the effects would start.
    IMG_Init(IMG_INIT_PNG);
    SDL_SIMDGetAlignment();
    for (;;) {
        const auto file = Resources::Root() / fmt::format("SpriteAtlas/page{}.png", pages.size());
        if (!std::filesystem::exists(file)) return;
        pages.push_back(std::async(std::launch::async, Pixels::LoadPng, file));
    }
}

Pixels AtlasPages::Cut(const AtlasEntry& entry) const {
    return pages.at(entry.page).get().Cropped(entry.x, entry.y, entry.width, entry.height);
}
