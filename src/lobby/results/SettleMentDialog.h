#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

// The end of a duel. It books the result as it first shows, names the winner and, after a win, lists the rewards.
class SettleMentDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "SettleMentDialog";

    // Books an abandoned duel as lost, without any screen, and stops it.
    static void ExitBattleOnMiddle();
};
