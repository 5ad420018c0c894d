/*
 * Keeps the caller's action in the dialog it opens, or drops it when none opens; a tap closes the
 * box first, then runs the action.
 */
#include "lobby/dialogs/NetErrorDialog.h"

#include "lobby/dialogs/DialogManager.h"
#include "lobby/widgets/ButtonExtension.h"

void NetErrorDialog::Show(Action<> onRetry) {
    constexpr int kLayer = 8;
    if (auto* dialog = DialogManager::Open<NetErrorDialog>(kLayer)) dialog->onRetry = std::move(onRetry);
}

void NetErrorDialog::OnCreated() {
    BaseDialog::OnCreated();
    ButtonExtension::AddClick(*retryBtn, {this, &NetErrorDialog::Retry});
}

void NetErrorDialog::Retry() {
    Close();
    onRetry();
}
