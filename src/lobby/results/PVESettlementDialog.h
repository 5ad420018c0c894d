#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

// The end of a co-op run: a short celebration, then the wave reached and the box pieces that it has earned.
class PVESettlementDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "PVESettlementDialog";

    // Books the waves of an abandoned run, without any screen, and stops it.
    static void ExitBattleOnMiddle();
};
