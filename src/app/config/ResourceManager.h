#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Resources.h"

// The game's door to the baked resources. An asset is a value made from a resource's bytes, so it also goes away by
// itself with its holder.
namespace ResourceManager {

template <class T = std::string>
std::optional<T> LoadAsset(std::string_view assetname) {
    return std::optional<T>(Resources::Read(assetname));
}

template <class T>
void UnloadAsset(std::optional<T>& asset) {
    asset.reset();
}

}  // namespace ResourceManager
