#pragma once

#include <array>
#include <span>
#include <vector>

#include "baker/art/SpriteSource.h"

inline constexpr int kAtlasPageSize = 2048;
// The texels around each sprite that repeat its edge, so that filtering never reaches a neighbour.
inline constexpr int kSpriteMargin = 2;

// How large a sprite is in texels, and where it lies on the atlas pages.
struct SpriteLayout {
    int width = 0;
    int height = 0;
    float density = 1;
    // The nine-slice borders in canvas units: left, top, right, bottom.
    std::array<float, 4> slice{};
    int page = 0;
    int x = 0;
    int y = 0;

    // Reads the sizes from the sprite's root element, and leaves it unplaced.
    static SpriteLayout Measure(const SpriteSource& sprite);
};

// Places the sprites on as few pages as it can, and returns their number.
int PackSprites(std::span<SpriteLayout> layouts);
