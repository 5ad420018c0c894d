#pragma once

#include "lobby/dialogs/BaseDialog.h"

class BattleBase;

// What a battle knows of its screen, whatever the mode.
class IBattleView : public BaseDialog {
public:
    Ref<BattleBase> controller;

    // Ends the roulette and the banners without their completions, which would revive a battle that has stopped.
    virtual void StopAnimations() = 0;
};
