#pragma once

#include <string_view>

#include "engine/scene/Templates.h"
#include "lobby/dialogs/BaseDialog.h"

class Button;

// The list of sign-in gifts. Each calendar day the player may claim the next one; a missed day costs nothing.
class SigninDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "SigninDialog";
    static constexpr float kDayHeight = 125;

    Ref<Button> closeBtn;
    Ref<Node> scrollContent;
    Template itemPrefab;

    void OnStarted() override;
};
