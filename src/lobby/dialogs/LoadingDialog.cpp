/*
 * Picks the look for the coming battle, then lets the bar's run to 1 time the screen; the caller's
 * action runs before the dialog closes.
 */
#include "lobby/dialogs/LoadingDialog.h"

#include "battle/core/BattleModule.h"
#include "lobby/dialogs/LoadingBar.h"

void LoadingDialog::Loading(float time, Action<> onCompletion) {
    ShowLook(BattleModule::Is(BattleType::TEAMWORK_NORMAL));
    const auto finish = [this, onCompletion] {
        onCompletion();
        Close();
    };
    loadingBar->DoValue(1, time, {this, finish});
}

void LoadingDialog::ShowLook(bool isCoop) {
    pvpCtner->SetActive(!isCoop);
    pveCtner->SetActive(isCoop);
}
