/*
 * Looks sprites up by atlas and name, and notes what has been asked for. The state lives in one
 * Loaded record: GetSprite serves repeats from mSptMap and notes the atlas through LoadAtlas,
 * while GetTexture notes loose pictures separately. The unload functions erase only those notes,
 * so mSptMap keeps its sprites.
 */
#include "app/resources/TPAtlasManager.h"

#include <map>
#include <set>
#include <string>

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"
#include "engine/draw/Atlases.h"

namespace TPAtlasManager {

namespace {

constexpr std::string_view kAtlasFolder = "SpriteAtlas/";

struct Loaded {
    std::set<std::string> mAtlasMap;
    std::map<std::string, Sprite> mSptMap;
    std::set<std::string> mPureTexMap;
};

void Forget(std::set<std::string>& loaded, std::string_view path) {
    if (!loaded.erase(std::string(path))) Console::Error(fmt::format("can not find {} to be unload", path));
}

}  // namespace

Sprite GetSprite(std::string_view path, std::string_view sprName) {
    auto& sprites = Lasting<Loaded>().mSptMap;
    const std::string atlasPath = fmt::format("{}{}", kAtlasFolder, path);
    const std::string key = fmt::format("{}{}", atlasPath, sprName);
    // A repeat ends here, so it does not note its atlas again after an unload.
    if (const auto known = sprites.find(key); known != sprites.end()) return known->second;

    if (!Atlases::Exists(path)) {
        Faults::Report(fmt::format("[TPAtlas] GetError {}, {}, there is no such atlas", atlasPath, sprName));
        // Nothing is stored for an atlas that does not exist, so a later call checks and reports
        // again.
        return nullptr;
    }
    LoadAtlas(atlasPath);
    // The result is stored even when it is empty, so the lookup runs once for a key.
    return sprites[key] = Atlases::Get(path, sprName);
}

void LoadAtlas(std::string_view path) {
    // The prefix test comes first because substr throws when the path is shorter than the offset.
    if (path.starts_with(kAtlasFolder) && Atlases::Exists(path.substr(kAtlasFolder.size()))) {
        Lasting<Loaded>().mAtlasMap.emplace(path);
    }
}

void UnloadAtlas(std::string_view path) {
    Forget(Lasting<Loaded>().mAtlasMap, path);
}

void UnloadAllAtlas() {
    Lasting<Loaded>().mAtlasMap.clear();
}

Sprite GetTexture(std::string_view path, std::string_view texName) {
    const std::string texturePath = fmt::format("{}{}/{}", kAtlasFolder, path, texName);
    const Sprite texture = Atlases::Find(path, texName);
    if (texture) {
        Lasting<Loaded>().mPureTexMap.insert(texturePath);
    } else {
        Console::Error(fmt::format("can't load find atlas {}", texturePath));
    }
    return texture;
}

void UnloadTexture(std::string_view path) {
    Forget(Lasting<Loaded>().mPureTexMap, path);
}

void UnloadAllTexture() {
    Lasting<Loaded>().mPureTexMap.clear();
}

}  // namespace TPAtlasManager
