/*
 * Reads manifests, works out what a bundle needs, and loads single resources as text assets, at
 * once or on the thread pool.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/core/Resources.h"
#include "engine/system/ThreadPool.h"

AssetBundleManifest::AssetBundleManifest(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        // Blank lines are skipped, and a repeated bundle replaces its earlier line.
        if (std::string bundle; words >> bundle) needs[bundle].assign(std::istream_iterator<std::string>(words), {});
    }
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    // The result doubles as the queue. If a needs b, and b needs c and a, it grows to a, b, c;
    // having a in front stops the cycle, and a is removed at the end.
    std::vector<std::string> found{bundle};
    for (size_t i = 0; i < found.size(); ++i) {
        const auto entry = needs.find(found[i]);
        if (entry == needs.end()) continue;
        for (const std::string& needed : entry->second) {
            if (std::ranges::find(found, needed) == found.end()) found.push_back(needed);
        }
    }
    found.erase(found.begin());
    return found;
}

std::filesystem::path Assets::StreamingFolder() {
    return Resources::Root() / "StreamingAssets";
}

std::shared_ptr<Asset> Assets::Load(std::string_view path) {
    auto bytes = Resources::Read(path);
    return bytes ? std::make_shared<TextAsset>(std::move(*bytes)) : nullptr;
}

AssetRequest Assets::LoadAsync(std::string path) {
    return ThreadPool::Async([path = std::move(path)] { return Load(path); });
}
