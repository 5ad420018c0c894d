/*
 * Asks before another account takes over this device; SetData has to supply that account and its
 * login before the player can confirm.
 */
#include "lobby/settings/CoverHintDialog.h"

#include "lobby/settings/AccountLink.h"
#include "lobby/widgets/ButtonExtension.h"

void CoverHintDialog::OnStarted() {
    ButtonExtension::AddClick(*btnClose, {this, &Dialog::Close});
    ButtonExtension::AddClick(*btnCancel, {this, &Dialog::Close});
    ButtonExtension::AddClick(*btnConfirm, {this, &CoverHintDialog::CoverTheInfo});
}

void CoverHintDialog::SetData(const GameLogic::UserInfo& info, std::string socialId) {
    userInfo = info;
    facebookID = std::move(socialId);
}

void CoverHintDialog::CoverTheInfo() {
    // The dialog closes only once the switch is made, so after a failure the player can confirm
    // again.
    if (Status() == DialogStatus::Opened) AccountLink::SwitchTo(userInfo.user_id, facebookID, {this, &Dialog::Close});
}
