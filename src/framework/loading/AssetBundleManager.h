#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Action.h"
#include "engine/scene/Routine.h"
#include "framework/core/Singleton.h"

// One loaded bundle. Once it is unloaded, whoever still holds the unit finds it empty.
struct AssetBundleUnit {
    std::string name;
    std::shared_ptr<AssetBundle> assetBundle;
    // The bundles that this one holds a count of.
    std::vector<std::string> dependencies;
    int referenceCount = 0;
};

// Keeps the enciphered bundles of the streaming folder, with those that they need. A bundle has one count from the
// load that brought it in, and one from each bundle that lists it; it is unloaded when all of them are given back.
class AssetBundleManager : public Singleton<AssetBundleManager> {
public:
    using Unit = std::shared_ptr<AssetBundleUnit>;

    static constexpr std::string_view TAG = "AssetBundleManager";

    void OnInit() override;
    void Dispose() override;

    // Null when the bundle is missing or damaged. Asking for one that is loaded does not raise its count.
    Unit Load(const std::string& name);
    // `loadAction` is not called for a bundle that fails.
    void LoadAsync(const std::string& name, Action<Unit> loadAction);
    void Release(const Unit& bundleUnit, bool unloadAllLoadedObjects = false);
    void Release(const std::string& name, bool unloadAllLoadedObjects = false);

    // Null unless the bundle is loaded.
    Unit GetFormCache(const std::string& name) const;
    void ExportCurrentMessage() const;

private:
    std::vector<std::string> GetDependencies(const std::string& name) const;
    // `loading` are the bundles that wait for this one, none of which it may hold in turn.
    Unit LoadWithDependencies(const std::string& name, std::vector<std::string> loading);
    static Routine LoadStepwise(Ref<AssetBundleManager> self, std::string name, Action<Unit> loadAction);
    static Routine OpenInBackground(std::string name, std::shared_ptr<AssetBundle>& opened);
    Unit Cache(const std::string& name, std::shared_ptr<AssetBundle> bundle, int referenceCount);
    int CountHeldByBundles(const std::string& name) const;
    void Unload(AssetBundleUnit& unit, bool unloadAllLoadedObjects);

    std::shared_ptr<AssetBundleManifest> assetBundleManifest;
    std::map<std::string, Unit> caches;
};
