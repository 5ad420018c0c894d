/*
 * A click counts only while the status is Opened; the dialog closes first, then delayAction runs.
 */
#include "battle/guard/FailedByQuitMidwayDialog.h"

#include "lobby/widgets/ButtonExtension.h"

void FailedByQuitMidwayDialog::OnCreated() {
    BaseDialog::OnCreated();
    ButtonExtension::AddClick(*okBtn, {this, &FailedByQuitMidwayDialog::Dismiss});
}

void FailedByQuitMidwayDialog::Dismiss() {
    if (Status() != DialogStatus::Opened) return;
    Close();
    delayAction();
}
