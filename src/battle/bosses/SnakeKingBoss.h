#pragma once

#include "battle/bosses/BossGo.h"

// The Snake calls followers onto its lane. The healthier it is, the tougher they are.
class SnakeKingBoss : public BossGo {
public:
    void OnActivated() override;

private:
    void GenArmy();
};
