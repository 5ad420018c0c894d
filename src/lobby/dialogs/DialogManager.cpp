/*
 * Opens dialogs by name and tracks them in showCache, one entry for each name. Open reuses the
 * live dialog or creates one, announces it, and then adds the hooks for its close; the version
 * with a callback runs the same steps behind a blocker. InitDialog enters a new dialog and Forget
 * takes it out when it is destroyed. The set dialogPrefabs holds only names, so unloading a
 * template changes that record and not the template.
 */
#include "lobby/dialogs/DialogManager.h"

#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"
#include "framework/core/Log.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/dialogs/DialogRoot.h"
#include "lobby/dialogs/Loading2Dialog.h"

namespace DialogManager {

namespace {

constexpr int kBlockerLayer = 8;
constexpr float kBlockBeforeOpening = 0.1f;
constexpr float kBlockAfterOpening = 0.01f;

struct Registry {
    std::set<std::string> dialogPrefabs;
    // std::less<> allows a lookup by string_view without building a string.
    std::map<std::string, Ref<Dialog>, std::less<>> showCache;
    ActionList<Dialog&> onDialogOpen;
    ActionList<Dialog&> onDialogClose;
    Ref<DialogRoot> root;
};

std::string TemplatePath(std::string_view name) {
    return std::string(PREFAB_PATH).append(name);
}

// The blocker is made ahead of its first use.
void PrepareOnFirstUse() {
    auto& root = Lasting<Registry>().root;
    if (root) return;
    // Must be set before the blocker opens: that Open calls this function again, and the check
    // above then ends the recursion.
    root = DialogRoot::Init();
    Open<Loading2Dialog>(kBlockerLayer);
    Close<Loading2Dialog>();
    UnloadPrefab<Loading2Dialog>();
}

bool IsShowing(const Dialog* dialog) {
    using enum Dialog::DialogStatus;
    return dialog && dialog->node.IsActiveSelf() && dialog->Status() != Closing && dialog->Status() != Closed;
}

// A dialog on its way out would take its new message with it, so it is seen off first. Its callbacks may open another.
Dialog* FindReusable(std::string_view name) {
    // The lookup is repeated after FinishClosing, because callbacks may have destroyed this dialog
    // or put another under the same name. A doomed dialog is hidden and passed over, so the caller
    // creates a fresh one.
    Dialog* dialog = GetDialog(name);
    if (!dialog) return nullptr;
    dialog->FinishClosing();
    if (dialog->node.IsDoomed()) dialog->node.SetActive(false);
    dialog = GetDialog(name);
    return dialog && !dialog->node.IsDoomed() ? dialog : nullptr;
}

Dialog* Create(std::string_view name, int layer) {
    // Checked first, as the next step uses the instance without a null test.
    if (!LoadPrefab(name)) return nullptr;
    auto& dialog = Templates::Instantiate(TemplatePath(name), DialogRoot::LayerNode(layer))->Require<Dialog>();
    ChangeLayer(dialog, layer);
    return &InitDialog(dialog, name);
}

// A dying dialog may already have been replaced by a fresh one of its type.
void Forget(Dialog& dialog) {
    if (GetDialog(dialog.dialogName) == &dialog) Lasting<Registry>().showCache.erase(dialog.dialogName);
}

}  // namespace

ActionList<Dialog&>& OnDialogOpen() {
    return Lasting<Registry>().onDialogOpen;
}

ActionList<Dialog&>& OnDialogClose() {
    return Lasting<Registry>().onDialogClose;
}

Dialog* Open(std::string_view name, int layer) {
    PrepareOnFirstUse();
    Dialog* dialog = FindReusable(name);
    if (dialog) {
        ChangeLayer(*dialog, layer);
        dialog->node.SetActive(true);
    } else {
        dialog = Create(name, layer);
        if (!dialog) return nullptr;
    }

    // Listeners hear of the opening before this call adds its close hooks and before the caller
    // gets the dialog.
    OnDialogOpen()(*dialog);
    if (dialog->isUnloadPrefabOnClose) dialog->OnClose([](Dialog& closed) { UnloadPrefab(closed.dialogName); });
    if (!OnDialogClose().IsEmpty()) dialog->OnClose(Action<Dialog&>{kUnowned, OnDialogClose()});
    return dialog;
}

void Open(std::string name, Action<Dialog*> onDialogOpen, int layer) {
    // Whatever goes wrong with the dialog, the blocker must come down again.
    const auto open = [=] { Faults::Guard("opening " + name, [&] { onDialogOpen(Open(name, layer)); }); };
    TaskHelper::Create()
        .Do([] { Open<Loading2Dialog>(kBlockerLayer); })
        .Delay(kBlockBeforeOpening)
        .Do({kUnowned, open})
        .Delay(kBlockAfterOpening)
        .Do([] { Close<Loading2Dialog>(); })
        .Execute();
}

void Close(std::string_view name) {
    if (Dialog* dialog = GetDialog(name)) dialog->Close();
}

Dialog* GetDialog(std::string_view name) {
    const auto& showCache = Lasting<Registry>().showCache;
    const auto entry = showCache.find(name);
    return entry == showCache.end() ? nullptr : entry->second.Get();
}

bool IsDialogShowing(std::string_view name) {
    if (!name.empty()) return IsShowing(GetDialog(name));
    // The blocker is in the registry like other dialogs, so it counts here while it is up.
    return std::ranges::any_of(Lasting<Registry>().showCache,
                               [](const auto& entry) { return IsShowing(entry.second); });
}

void ChangeLayer(Dialog& dialog, int layer) {
    DialogRoot::SetDialogLayer(dialog, layer);
}

Dialog& InitDialog(Dialog& dialog, std::string_view name) {
    dialog.node.name = name;
    dialog.node.SetRotation(0);
    dialog.SetDialogName(dialog.node.name).OnDestroy(Forget);
    // Replaces an older entry of the same name. When that older dialog is destroyed, Forget sees
    // that the entry is no longer its own and leaves it alone.
    Lasting<Registry>().showCache[dialog.node.name] = dialog;
    return dialog;
}

const Template* LoadPrefab(std::string_view name) {
    const Template* prefab = Templates::Find(TemplatePath(name));
    if (prefab) {
        Lasting<Registry>().dialogPrefabs.emplace(name);
    } else {
        Faults::Report(fmt::format("[{}] Dialog prefab is null: {}", TAG, name));
    }
    return prefab;
}

void UnloadPrefab(std::string_view name) {
    // This set has no transparent comparison, so erasing by key needs a real string.
    Lasting<Registry>().dialogPrefabs.erase(std::string(name));
}

void UnloadAllPrefab() {
    Lasting<Registry>().dialogPrefabs.clear();
}

void ExportCurrntMessage() {
    std::string message;
    for (const auto& name : Lasting<Registry>().dialogPrefabs) message += fmt::format("dialog name:{}\n", name);
    Log::I(TAG, message);
}

}  // namespace DialogManager
