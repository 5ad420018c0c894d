#include "engine/draw/AtlasPages.h"

#include <stdexcept>

#include <SDL2/SDL_cpuinfo.h>
#include <SDL2/SDL_image.h>

#include "engine/draw/Atlases.h"

AtlasPages::AtlasPages() {
    // The decoders would otherwise set themselves up on several threads at once: the image library, and SDL's
    // reckoning of what the processor can do. A thread that comes while another is still at it writes down a
    // half-made answer, which SDL keeps for the rest of the run; with that, SDL cannot convert sound, and neither the
    // music nor the effects would start.
    IMG_Init(IMG_INIT_PNG);
    SDL_SIMDGetAlignment();
    for (const int page : Atlases::Pages()) {
        const auto file = Atlases::PageFile(page);
        if (std::filesystem::exists(file)) pages.emplace(page, std::async(std::launch::async, Pixels::LoadPng, file));
    }
}

Pixels AtlasPages::Cut(const AtlasEntry& entry) const {
    const auto page = pages.find(entry.page);
    if (page == pages.end()) throw std::runtime_error("there is no " + Atlases::PageFile(entry.page).string());
    return page->second.get().Cropped(entry.x, entry.y, entry.width, entry.height);
}
