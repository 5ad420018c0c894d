#pragma once

#include <string_view>

#include "app/enums/BattleType.h"
#include "lobby/dialogs/BaseDialog.h"

// The short search for an opponent or a partner, between the lobby and a battle.
class MatchingDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "MatchingDialog";

    void SetBattleType(BattleType type);
};
