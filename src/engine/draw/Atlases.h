#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/Sprite.h"

// The baked sprites by atlas and name, such as "KitAtlas" and "app_icon". An atlas's list is read on first use; no
// pixels are loaded until something is drawn.
namespace Atlases {

bool Exists(std::string_view atlas);

// Empty when there is no such sprite.
Sprite Find(std::string_view atlas, std::string_view name);
// The same, but a missing sprite is a fault.
Sprite Get(std::string_view atlas, std::string_view name);
// Every sprite of the atlas, sorted by name.
std::vector<Sprite> All(std::string_view atlas);

}  // namespace Atlases
