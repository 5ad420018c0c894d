#pragma once

#include <filesystem>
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

// The picture that holds a page's pixels.
std::filesystem::path PageFile(int page);
// The pages that the baked atlases put their sprites on, each once and in order, whether their pictures are there
// or not.
std::vector<int> Pages();

}  // namespace Atlases
