/*
 * Opens encrypted bundles, keeps them in one map by name and counts who needs them. The blocking
 * path loads dependencies recursively, while the stepwise path reads files on a worker and gives
 * the root itself a hold on the dependencies in its list. Both put a bundle in the map before they
 * turn to its dependencies. Giving back the last count takes the bundle out of the map, releases
 * its dependencies and then unloads it. The manifest has to be read first, since without it no
 * dependencies are known.
 */
#include "framework/loading/AssetBundleManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Files.h"
#include "engine/system/ThreadPool.h"
#include "framework/core/Log.h"
#include "framework/tasks/CoroutineTask.h"
#include "framework/utilities/RijndaelCryptUtil.h"

namespace {

constexpr const char* kManifestBundle = "StreamingAssets";
constexpr const char* kManifestAsset = "assetbundlemanifest";

// Throws when it cannot. Any thread may call this.
std::shared_ptr<AssetBundle> OpenBundle(const std::string& name, const std::string& key) {
    const auto bytes = Files::Read(Assets::StreamingFolder() / name);
    if (!bytes) throw std::runtime_error("the file cannot be read");
    return AssetBundle::Open(RijndaelCryptUtil::DecryptBytes(*bytes, key));
}

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

void AssetBundleManager::OnInit() {
    // There is no manifest yet while this loads, so the manifest's own bundle gets no
    // dependencies. If it fails, the manifest stays null and later bundles load without theirs.
    const Unit unit = Load(kManifestBundle);
    if (!unit) return;
    assetBundleManifest = std::dynamic_pointer_cast<AssetBundleManifest>(unit->assetBundle->LoadAsset(kManifestAsset));
    Release(unit);
}

void AssetBundleManager::Dispose() {
    Singleton::Dispose();
    assetBundleManifest.reset();
    // Walks a copy, because releasing erases from the map. A unit that was unloaded earlier in the
    // loop as a dependency is empty when its turn comes, and is passed over.
    for (const auto& [name, unit] : std::map(caches)) {
        if (unit->assetBundle) Release(unit);
    }
    caches.clear();
}

AssetBundleManager::Unit AssetBundleManager::GetFormCache(const std::string& name) const {
    const auto entry = caches.find(name);
    return entry == caches.end() ? nullptr : entry->second;
}

std::vector<std::string> AssetBundleManager::GetDependencies(const std::string& name) const {
    return assetBundleManifest ? assetBundleManifest->GetAllDependencies(name) : std::vector<std::string>{};
}

AssetBundleManager::Unit AssetBundleManager::Cache(const std::string& name, std::shared_ptr<AssetBundle> bundle,
                                                   int referenceCount) {
    Unit& unit = caches[name];
    // A bundle that is already in the map wins; the new one and its count are then dropped.
    if (!unit) unit = std::make_shared<AssetBundleUnit>(AssetBundleUnit{name, std::move(bundle), {}, referenceCount});
    return unit;
}

AssetBundleManager::Unit AssetBundleManager::Load(const std::string& name) {
    const Unit cached = GetFormCache(name);
    return cached ? cached : LoadWithDependencies(name, {});
}

AssetBundleManager::Unit AssetBundleManager::LoadWithDependencies(const std::string& name,
                                                                  std::vector<std::string> loading) {
    Unit unit;
    try {
        unit = Cache(name, OpenBundle(name, RijndaelCryptUtil::M_KEY()), 1);
    } catch (const std::exception& error) {
        Log::W(TAG, "load asset bundle {0} error! {1}", name, error.what());
        return nullptr;
    }
    loading.push_back(name);
    for (const std::string& needed : GetDependencies(name)) {
        // If A needs B and B needs A, B takes no hold on A; otherwise neither count could reach
        // zero.
        if (Lists(loading, needed)) continue;
        const Unit cached = GetFormCache(needed);
        // A dependency that is loaded here starts at 1, and that is this bundle's hold, so only
        // one that was there already is raised.
        if (cached) ++cached->referenceCount;
        if (cached || LoadWithDependencies(needed, loading)) unit->dependencies.push_back(needed);
    }
    return unit;
}

void AssetBundleManager::LoadAsync(const std::string& name, Action<Unit> loadAction) {
    if (const Unit cached = GetFormCache(name)) return loadAction(cached);
    TaskHelper::Create().Delay(LoadStepwise(this, name, std::move(loadAction))).Execute();
}

Routine AssetBundleManager::OpenInBackground(std::string name, std::shared_ptr<AssetBundle>& opened) {
    const auto request = ThreadPool::Async([name, key = RijndaelCryptUtil::M_KEY()] { return OpenBundle(name, key); });
    co_await WaitFor(request);
    try {
        // What the worker threw is thrown again here, and the caller's pointer is then left as it
        // was.
        opened = request.get();
        Log::D(TAG, "load {0}", name);
    } catch (const std::exception& error) {
        Log::E(TAG, "load asset bundle {0} error, {1}", name, error.what());
    }
}

// While this waits, another load may bring in the same bundles, the root may be released, and the manager may go.
Routine AssetBundleManager::LoadStepwise(Ref<AssetBundleManager> self, std::string name, Action<Unit> loadAction) {
    std::shared_ptr<AssetBundle> opened;
    co_await OpenInBackground(name, opened);
    if (!self) co_return;
    const Unit root = opened ? self->Cache(name, opened, 1) : nullptr;
    const auto isWanted = [&] { return self && root && root->assetBundle; };

    const std::vector<std::string> dependencies = self->GetDependencies(name);
    for (const std::string& needed : dependencies) {
        opened.reset();
        if (isWanted() && !self->GetFormCache(needed)) co_await OpenInBackground(needed, opened);
        if (!isWanted()) break;
        // A new dependency starts at 0, because the hold taken below makes it 1.
        const Unit unit = opened ? self->Cache(needed, opened, 0) : self->GetFormCache(needed);
        // Skips a bundle that failed, one that the root already holds through another load, and
        // one that itself holds the root.
        if (!unit || Lists(root->dependencies, needed) || Lists(unit->dependencies, name)) continue;
        ++unit->referenceCount;
        root->dependencies.push_back(needed);
    }

    if (isWanted()) {
        loadAction(root);
    } else {
        Log::E(TAG, "Load asset bundle error, not find {0} in cache dic", name);
    }
}

int AssetBundleManager::CountHeldByBundles(const std::string& name) const {
    return static_cast<int>(
        std::ranges::count_if(caches, [&name](const auto& entry) { return Lists(entry.second->dependencies, name); }));
}

// A bundle that was loaded directly and is also held by one other has a count of 2. The first
// release takes it to 1; a second finds 1 count for 1 holder and stops, so the bundle stays until
// its holder goes.
void AssetBundleManager::Release(const Unit& bundleUnit, bool unloadAllLoadedObjects) {
    if (!bundleUnit || !bundleUnit->assetBundle) return Log::W(TAG, "Release asset bundle is null!");
    // Whoever was handed a bundle that was loaded already has no count of it, and must not give away another's.
    if (bundleUnit->referenceCount <= CountHeldByBundles(bundleUnit->name)) return;
    if (--bundleUnit->referenceCount <= 0) Unload(*bundleUnit, unloadAllLoadedObjects);
}

void AssetBundleManager::Release(const std::string& name, bool unloadAllLoadedObjects) {
    if (const Unit unit = GetFormCache(name)) Release(unit, unloadAllLoadedObjects);
}

void AssetBundleManager::Unload(AssetBundleUnit& unit, bool unloadAllLoadedObjects) {
    // The unit is emptied and leaves the map before its dependencies are released, so that it no
    // longer counts as their holder. A dependency with a count of 1 would otherwise be found to
    // have 1 holder, and its release would do nothing.
    const AssetBundleUnit former = std::exchange(unit, {});
    caches.erase(former.name);
    for (const std::string& needed : former.dependencies) Release(needed);
    former.assetBundle->Unload(unloadAllLoadedObjects);
    Log::I(TAG, "unload {0}", former.name);
}

void AssetBundleManager::ExportCurrentMessage() const {
    std::string message;
    for (const auto& [name, unit] : caches) {
        message += fmt::format("AssetBundle path:{}, referenceCount:{}\n", name, unit->referenceCount);
    }
    Log::I(TAG, message);
}
