#pragma once

#include "battle/bosses/BossGo.h"

// The Silent boss seals dice, which then neither shoot nor move until the boss fight is over.
class SilentBoss : public BossGo {
public:
    void OnActivated() override;

private:
    void SlientDice();
};
