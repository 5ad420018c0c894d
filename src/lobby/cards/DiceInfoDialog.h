#pragma once

#include <string_view>

#include "app/enums/DiceEnum.h"
#include "lobby/dialogs/BaseDialog.h"

// The detail page of a kind of dice.
class DiceInfoDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "DiceInfoDialog";

    // TODO: the page itself.
    void Show(DiceEnum, bool /*showButtons*/ = true) {}
};
