#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class Button;

// Tells the player that a battle which they left has been counted as lost.
class FailedByQuitMidwayDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "FailedByQuitMidwayDialog";

    Ref<Button> okBtn;
    // Runs when the player has read it.
    Action<> delayAction;

    void SetAction(Action<> action) { delayAction = std::move(action); }

    void OnCreated() override;

private:
    void Dismiss();
};
