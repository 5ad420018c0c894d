#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/scene/Templates.h"
#include "framework/ui/Dialog.h"

// A dialog's class says which template it is made from: static constexpr std::string_view kTypeName = "ToastDialog".
template <class T>
concept DialogType = std::derived_from<T, Dialog> && std::convertible_to<decltype(T::kTypeName), std::string_view>;

// Every screen of the game is a dialog. The manager opens them by type on numbered layers and keeps one live instance
// of each. A higher layer lies over a lower one, and within a layer the dialog opened last lies on top.
namespace DialogManager {

inline constexpr std::string_view TAG = "DialogManager";
inline constexpr std::string_view PREFAB_PATH = "Dialog/";

// Hear every open, and the close of each dialog that is opened after they were added.
ActionList<Dialog&>& OnDialogOpen();
ActionList<Dialog&>& OnDialogClose();

// By name, for code that should not depend on the dialog's class.
Dialog* Open(std::string_view name, int layer);
void Open(std::string name, Action<Dialog*> onDialogOpen, int layer);
void Close(std::string_view name);
Dialog* GetDialog(std::string_view name);
// Active, and not on its way out. Without a name: is any dialog showing?
bool IsDialogShowing(std::string_view name = {});

void ChangeLayer(Dialog& dialog, int layer);
// Enters a new dialog in the registry.
Dialog& InitDialog(Dialog& dialog, std::string_view name);

const Template* LoadPrefab(std::string_view name);
void UnloadPrefab(std::string_view name);
void UnloadAllPrefab();
// Logs the names of the loaded templates.
void ExportCurrntMessage();

// Makes `build` the template of T.
template <DialogType T>
void Register(Template build) {
    Templates::Register(std::string(PREFAB_PATH).append(T::kTypeName), std::move(build));
}

// A dialog that is already showing only comes to the top of `layer`. A missing template is a fault and gives null.
template <DialogType T>
T* Open(int layer = 0) {
    return dynamic_cast<T*>(Open(T::kTypeName, layer));
}

// Opens T a moment later, behind a touch blocker, and then hands it to `onDialogOpen`.
template <DialogType T>
void Open(Action<T&> onDialogOpen, int layer) {
    const auto deliver = [onDialogOpen](Dialog* dialog) {
        if (auto* opened = dynamic_cast<T*>(dialog)) onDialogOpen(*opened);
    };
    Open(std::string(T::kTypeName), {kUnowned, deliver}, layer);
}

template <DialogType T>
void Close() {
    Close(T::kTypeName);
}

// Also finds a dialog that is closing, or hidden for reuse.
template <DialogType T>
T* GetDialog() {
    return dynamic_cast<T*>(GetDialog(T::kTypeName));
}

template <DialogType T>
bool IsDialogShowing() {
    return IsDialogShowing(T::kTypeName);
}

template <DialogType T>
const Template* LoadPrefab() {
    return LoadPrefab(T::kTypeName);
}

template <DialogType T>
void UnloadPrefab() {
    UnloadPrefab(T::kTypeName);
}

}  // namespace DialogManager
