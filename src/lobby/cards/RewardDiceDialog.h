#pragma once

#include <string_view>

#include "app/enums/DiceEnum.h"
#include "lobby/dialogs/BaseDialog.h"

// Shows a die that the player has been given.
// TODO(cards): the dialog itself.
class RewardDiceDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "RewardDiceDialog";

    void RewardSingleDice(DiceEnum) {}
};
