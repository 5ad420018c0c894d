#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/loading/AssetBundleManager.h"

// Loads one asset, at once or over frames. A path that starts with "Resources" leads to the baked resources; any other
// names a bundle. With `release`, the bundle is given back when the asset has been taken from it.
namespace ResHelper {

inline constexpr std::string_view TAG = "ResHelper";

using Unit = AssetBundleManager::Unit;

bool IsResources(std::string_view name);
std::string GetResourcesName(std::string_view path, std::string_view name);

Unit LoadAssetBundleUnit(const std::string& path);
void LoadAssetBundleUnitAsync(const std::string& path, Action<Unit> finish);

// For an asset of whatever type.
namespace Untyped {

using Delivery = Action<std::shared_ptr<Asset>>;

std::shared_ptr<Asset> FromBundle(const Unit& unit, const std::string& name, bool release);
void FromBundleAsync(const Unit& unit, const std::string& name, Delivery finish, bool release);
void FromResourcesAsync(std::string name, Delivery finish);

}  // namespace Untyped

// Null when the asset is missing or is not a T.
template <class T>
std::shared_ptr<T> LoadAssetFromAssetBundleUnit(const Unit& assetBundleUnit, const std::string& name, bool release) {
    return std::dynamic_pointer_cast<T>(Untyped::FromBundle(assetBundleUnit, name, release));
}

// A missing asset is delivered as null; one that is not a T is a fault.
template <class T>
void LoadAssetFromAssetBundleUnitAsync(const Unit& assetBundleUnit, const std::string& name,
                                       Action<std::shared_ptr<T>> finish, bool release) {
    const auto deliver = [finish, name](const std::shared_ptr<Asset>& asset) {
        const auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) throw std::runtime_error("the asset " + name + " is of another type");
        finish(typed);
    };
    Untyped::FromBundleAsync(assetBundleUnit, name, {kUnowned, deliver}, release);
}

template <class T>
std::shared_ptr<T> LoadAsset(const std::string& path, const std::string& name) {
    if (IsResources(path)) return std::dynamic_pointer_cast<T>(Assets::Load(GetResourcesName(path, name)));
    return LoadAssetFromAssetBundleUnit<T>(LoadAssetBundleUnit(path), name, false);
}

template <class T>
void LoadAssetAsync(const std::string& path, const std::string& name, Action<std::shared_ptr<T>> action, bool release) {
    const auto deliver = [action](const std::shared_ptr<Asset>& asset) { action(std::dynamic_pointer_cast<T>(asset)); };
    if (IsResources(path)) return Untyped::FromResourcesAsync(GetResourcesName(path, name), {kUnowned, deliver});

    const auto take = [=](const Unit& unit) { LoadAssetFromAssetBundleUnitAsync<T>(unit, name, action, release); };
    LoadAssetBundleUnitAsync(path, {kUnowned, take});
}

}  // namespace ResHelper
