#pragma once

#include <span>

#include "baker/art/Bitmap.h"
#include "baker/art/SpriteSource.h"

// The sprites side by side on the game's indigo, a pixel a texel, each above its name: for the artist's eye.
Bitmap DrawContactSheet(std::span<const SpriteSource> sprites);
