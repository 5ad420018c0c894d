#include "lobby/dialogs/LoadingDialog.h"

#include "lobby/dialogs/LoadingBar.h"

void LoadingDialog::Loading(float time, Action<> onCompletion) {
    // TODO(BattleModule): pass whether the current battle is of type TEAMWORK_NORMAL.
    ShowLook(false);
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
