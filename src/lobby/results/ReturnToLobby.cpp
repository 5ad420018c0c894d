/*
 * Opens the loading dialog and switches the lobby on from its callback.
 */
#include "lobby/results/ReturnToLobby.h"

#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/LoadingDialog.h"
#include "lobby/shell/MainDialog.h"

void ReturnToLobby() {
    constexpr int kLayer = 8;
    constexpr float kSeconds = 1;
    auto* loading = DialogManager::Open<LoadingDialog>(kLayer);
    if (!loading) return;
    loading->Loading(kSeconds, [] {
        // Looked up when the bar is full, since the lobby may be gone by then.
        if (MainDialog::instance) MainDialog::instance->node.SetActive(true);
    });
}
