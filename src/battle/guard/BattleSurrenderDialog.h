#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class Button;

// Asks whether the player really wants to give up the duel, which goes on behind it.
class BattleSurrenderDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "BattleSurrenderDialog";

    Ref<Button> closeBtn;
    Ref<Button> okBtn;
    Action<> okAction;

    void OnCreated() override;
    void OnFrame() override;

private:
    void Confirm();
};
