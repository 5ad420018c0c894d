#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class Button;

// The server no longer accepts the account's token. The game stops and saves, and all that is left is to quit.
class TokenErrorDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "TokenErrorDialog";

    Ref<Button> quitBtn;

    void OnStarted() override;
};
