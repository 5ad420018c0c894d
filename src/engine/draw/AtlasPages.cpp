#include "engine/draw/AtlasPages.h"

#include <stdexcept>

#include <SDL2/SDL_image.h>

#include "engine/draw/Atlases.h"

AtlasPages::AtlasPages() {
    // The decoder would otherwise set itself up on several threads at once.
    IMG_Init(IMG_INIT_PNG);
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
