#pragma once

#include <string_view>

#include "engine/draw/Sprite.h"

// Hands out the sprites that the game asks for by name. All atlases share pages that stay with the engine, so unloading
// only forgets that something was loaded, and never spoils a sprite that is on screen.
namespace TPAtlasManager {

// `path` is an atlas's name, such as "MainUIAtlas". A missing sprite is a fault the first time, and comes back empty.
Sprite GetSprite(std::string_view path, std::string_view sprName);

// These take the full resource path, such as "SpriteAtlas/MainUIAtlas".
void LoadAtlas(std::string_view path);
void UnloadAtlas(std::string_view path);
void UnloadAllAtlas();

// A loose texture is a whole picture, kept track of by itself under "SpriteAtlas/" + path + "/" + texName.
Sprite GetTexture(std::string_view path, std::string_view texName);
void UnloadTexture(std::string_view path);
void UnloadAllTexture();

}  // namespace TPAtlasManager
