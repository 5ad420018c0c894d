#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Something that has been loaded from the resources or from a bundle. Assets are plain data, so any thread may make
// one.
class Asset {
public:
    virtual ~Asset() = default;

    // Lets go of the contents, whoever still holds the asset.
    virtual void Destroy() = 0;
};

// The bytes of a file, as they are.
class TextAsset : public Asset {
public:
    static constexpr std::string_view kKind = "text";

    std::string text;

    explicit TextAsset(std::string text) : text(std::move(text)) {}

    void Destroy() override { text = {}; }
};

// Which bundles need which. Its text has a line for each bundle: its name, then those that it needs, apart by blanks.
class AssetBundleManifest : public Asset {
public:
    static constexpr std::string_view kKind = "manifest";

    explicit AssetBundleManifest(const std::string& text);

    // What the bundle needs, and what those need in turn, each once and never the bundle itself.
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

    void Destroy() override { needs.clear(); }

private:
    std::map<std::string, std::vector<std::string>> needs;
};

// An asset on its way in from a background thread.
using AssetRequest = std::shared_future<std::shared_ptr<Asset>>;

namespace Assets {

// Where the bundles lie.
std::filesystem::path StreamingFolder();

// A baked resource as a TextAsset, or null when there is none.
std::shared_ptr<Asset> Load(std::string_view path);
AssetRequest LoadAsync(std::string path);

}  // namespace Assets
