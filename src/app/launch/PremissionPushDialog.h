#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

// Reserved for asking whether the game may send notifications. Nothing opens it, so it has no template.
class PremissionPushDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "PremissionPushDialog";
};
