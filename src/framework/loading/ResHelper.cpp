/*
 * Takes assets from bundles or from the resources and hands them back at once or through a
 * callback. On request it also gives back the bundle's count once the asset has been taken. The
 * asynchronous ways share one task that waits for the request and then delivers; it is started by
 * the caller, after any further steps are added.
 */
#include "framework/loading/ResHelper.h"

#include <utility>

#include "engine/system/ThreadPool.h"
#include "framework/core/Log.h"
#include "framework/tasks/CoroutineTask.h"
#include "framework/text/StringExtension.h"

namespace ResHelper {

namespace {

constexpr float kReleaseDelaySeconds = 1;

bool ExpectBundle(const Unit& unit, std::string_view assetName) {
    if (unit && unit->assetBundle) return true;
    Log::W(TAG, "Load Asset {0} from {1} is null", assetName, unit ? unit->name : "null");
    return false;
}

CoroutineTask& Deliver(const AssetRequest& request, const Untyped::Delivery& finish) {
    return TaskHelper::Create().Delay(WaitFor(request)).Do({kUnowned, [=] { finish(request.get()); }});
}

}  // namespace

bool IsResources(std::string_view name) {
    return name.starts_with("Resources");
}

std::string GetResourcesName(std::string_view path, std::string_view name) {
    if (!IsResources(path)) return std::string(name);
    // The name is joined on without a separator, so a folder in the path has to bring its own
    // closing slash. Outside the resources the path is ignored.
    return StringExtension::Replace(path, path.starts_with("Resources/") ? "Resources/" : "Resources", "").append(name);
}

Unit LoadAssetBundleUnit(const std::string& path) {
    return AssetBundleManager::Instance().Load(path);
}

void LoadAssetBundleUnitAsync(const std::string& path, Action<Unit> finish) {
    AssetBundleManager::Instance().LoadAsync(path, std::move(finish));
}

std::shared_ptr<Asset> Untyped::FromBundle(const Unit& unit, const std::string& name, bool release) {
    if (!ExpectBundle(unit, name)) return nullptr;
    const auto releaseUnit = [unit] {
        AssetBundleManager::Instance().Release(unit);
        Log::I(TAG, "Release asset bundle unit by time delay");
    };
    // The release is only scheduled here and the load below does not wait for it, so the bundle is
    // still open for that load. The captured unit stays alive until then.
    if (release) TaskHelper::Create().Delay(kReleaseDelaySeconds).Do({kUnowned, releaseUnit}).Execute();
    return unit->assetBundle->LoadAsset(name);
}

void Untyped::FromBundleAsync(const Unit& unit, const std::string& name, Delivery finish, bool release) {
    if (!ExpectBundle(unit, name)) return finish(nullptr);
    CoroutineTask& task = Deliver(unit->assetBundle->LoadAssetAsync(name), finish);
    // Added after the delivery, so the callback runs before the bundle is given back.
    if (release) task.Do({kUnowned, [unit] { AssetBundleManager::Instance().Release(unit); }});
    task.Execute();
}

void Untyped::FromResourcesAsync(std::string name, Delivery finish) {
    Deliver(Assets::LoadAsync(std::move(name)), finish).Execute();
}

}  // namespace ResHelper
