#pragma once

#include <string>
#include <string_view>

#include "lobby/dialogs/BaseDialog.h"
#include "services/server/ServerResults.h"

class Button;

// The social login belongs to another account: asks whether that account's progress should replace this device's.
class CoverHintDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "CoverHintDialog";

    Ref<Button> btnClose, btnConfirm, btnCancel;

    void SetData(const GameLogic::UserInfo& info, std::string socialId);
    void CoverTheInfo();

    void OnStarted() override;

private:
    GameLogic::UserInfo userInfo;
    std::string facebookID;
};
