#include "engine/draw/AtlasPages.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>

#include "engine/core/Resources.h"

AtlasPages::AtlasPages() {
    // The decoder would otherwise set itself up on several threads at once.
    IMG_Init(IMG_INIT_PNG);
    for (;;) {
        const auto file = Resources::Root() / fmt::format("SpriteAtlas/page{}.png", pages.size());
        if (!std::filesystem::exists(file)) return;
        pages.push_back(std::async(std::launch::async, Pixels::LoadPng, file));
    }
}

Pixels AtlasPages::Cut(const AtlasEntry& entry) const {
    return pages.at(entry.page).get().Cropped(entry.x, entry.y, entry.width, entry.height);
}
