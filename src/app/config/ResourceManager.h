#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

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

// What `read` makes of a resource's bytes. A missing resource, or one that `read` throws on, throws
// std::runtime_error with one line that names the resource's file, so that a broken install says what to mend.
template <class Read>
auto LoadTable(std::string_view assetname, Read&& read) {
    const std::string file = (Resources::Root() / assetname).string();
    std::optional<std::string> bytes = Resources::Read(assetname);
    if (!bytes) throw std::runtime_error(fmt::format("the game's resources are missing: there is no {}", file));
    try {
        return read(std::move(*bytes));
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("the game's resources are damaged: {} cannot be read ({})", file, error.what()));
    }
}

}  // namespace ResourceManager
