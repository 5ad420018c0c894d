/*
 * Looks sprites up in text lists, one for each atlas, in the folder "SpriteAtlas" of the
 * resources. The lookups go through AtlasNamed, which parses a list when its name is first asked
 * for and keeps the result for later calls. Pages walks the folder and loads each list it finds in
 * the same way to gather the page numbers.
 */
#include "engine/draw/Atlases.h"

#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"
#include "engine/core/Resources.h"

namespace {

using Atlas = std::map<std::string, AtlasEntry, std::less<>>;

struct LoadedAtlases {
    std::map<std::string, Atlas, std::less<>> byName;
};

Atlas ReadAtlas(std::string_view name) {
    Atlas atlas;
    // A missing file reads as empty text, so an unknown atlas becomes an empty map, which is kept
    // like any other.
    std::istringstream lines(Resources::Read(fmt::format("SpriteAtlas/{}", name)).value_or(""));
    // Eleven fields separated by white space make one sprite, so a name cannot hold a space.
    // Reading stops at the first record that does not parse.
    for (AtlasEntry entry; lines >> entry.name >> entry.page >> entry.x >> entry.y >> entry.width >> entry.height >>
                           entry.density >> entry.slices.left >> entry.slices.top >> entry.slices.right >>
                           entry.slices.bottom;) {
        atlas.emplace(entry.name, entry);
    }
    return atlas;
}

const Atlas& AtlasNamed(std::string_view name) {
    auto& atlases = Lasting<LoadedAtlases>().byName;
    const auto loaded = atlases.find(name);
    // A std::map does not move its elements, so references handed out earlier stay valid as more
    // atlases are added.
    return loaded != atlases.end() ? loaded->second : atlases.emplace(name, ReadAtlas(name)).first->second;
}

}  // namespace

bool Atlases::Exists(std::string_view atlas) {
    return !AtlasNamed(atlas).empty();
}

Sprite Atlases::Find(std::string_view atlas, std::string_view name) {
    const Atlas& entries = AtlasNamed(atlas);
    const auto entry = entries.find(name);
    return entry != entries.end() ? Sprite(entry->second) : Sprite();
}

Sprite Atlases::Get(std::string_view atlas, std::string_view name) {
    const Sprite sprite = Find(atlas, name);
    if (!sprite) Faults::Report(fmt::format("missing sprite {}/{}", atlas, name));
    return sprite;
}

std::vector<Sprite> Atlases::All(std::string_view atlas) {
    std::vector<Sprite> sprites;
    for (const auto& [name, entry] : AtlasNamed(atlas)) sprites.emplace_back(entry);
    return sprites;
}

std::filesystem::path Atlases::PageFile(int page) {
    return Resources::Root() / fmt::format("SpriteAtlas/page{}.png", page);
}

std::vector<int> Atlases::Pages() {
    std::set<int> pages;
    // With an error code, a missing folder gives an empty walk instead of an exception.
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(Resources::Root() / "SpriteAtlas", error)) {
        // Beside the pages' pictures, each atlas is a list of its sprites.
        if (!file.is_regular_file() || file.path().extension() == ".png") continue;
        for (const auto& [name, entry] : AtlasNamed(file.path().filename().string())) pages.insert(entry.page);
    }
    return {pages.begin(), pages.end()};
}
