/*
 * Switches the blocker's spinner, and turns it off whenever the dialog is deactivated.
 */
#include "lobby/dialogs/Loading2Dialog.h"

void Loading2Dialog::ShowLoadingImage(bool isShow) {
    loadingImg->SetActive(isShow);
}

void Loading2Dialog::OnDeactivated() {
    BaseDialog::OnDeactivated();
    ShowLoadingImage(false);
}
