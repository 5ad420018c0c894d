#pragma once

#include "lobby/dialogs/BaseDialog.h"

class Button;
class UISettlePlayerView;

// What the results of a duel and of a co-op run share: the two players, one button, and the way back to the lobby. The
// settled battle stays behind the dialog until that is taken.
class ResultDialog : public BaseDialog {
public:
    Ref<Button> btnOK;
    Ref<UISettlePlayerView> playerUpView, playerDownView;

    void ExitBattle();

protected:
    // Follows each result's own analytics event.
    static void ReportBattleOver();
};
