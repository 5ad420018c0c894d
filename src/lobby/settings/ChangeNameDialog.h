#pragma once

#include <string>
#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class Button;
class TextInput;

// Lets the player choose a name. The first change is free; a later one is paid for once the server has accepted it.
// The first time that it closes, it leads on to the daily sign-in.
class ChangeNameDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "ChangeNameDialog";
    // In diamonds.
    static constexpr int kPrice = 100;

    Ref<Button> btnClose, btnConfirm, btnRandom;
    Ref<TextInput> inputField;
    Ref<Node> free, charge;

    static bool IsFree();

    void RandomName();
    void Confirm();
    // The server has accepted `name`. This needs no dialog, as the answer may come after it has gone.
    static void DoChange(const std::string& name);

    void OnStarted() override;
    void OnDeactivated() override;
};
