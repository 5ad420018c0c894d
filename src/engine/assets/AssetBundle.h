#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"

// Several assets in one file. After the line "PipBundle 1" and a line with their number, each asset is a line
// "kind size name" and then that many bytes.
class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
public:
    struct Entry {
        std::string name;
        // TextAsset::kKind or AssetBundleManifest::kKind.
        std::string_view kind;
        std::string bytes;
    };

    static std::string Pack(std::span<const Entry> entries);
    // Throws std::runtime_error unless `bytes` are a whole bundle.
    static std::shared_ptr<AssetBundle> Open(const std::string& bytes);

    // Null for an unknown name. An asset that is asked for again is the same one.
    std::shared_ptr<Asset> LoadAsset(const std::string& name);
    AssetRequest LoadAssetAsync(std::string name);
    // Empties the bundle. The assets that were taken from it live on, unless they are to be destroyed too.
    void Unload(bool unloadAllLoadedObjects);

private:
    struct Packed {
        bool isManifest = false;
        std::string bytes;
        std::shared_ptr<Asset> loaded;
    };

    std::mutex mutex;
    std::map<std::string, Packed> contents;
};
