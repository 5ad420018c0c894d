#pragma once

#include "battle/bosses/BossGo.h"

// The Knight turns every die into one of a random kind of its deck, and leaves it its pips.
class KnightBoss : public BossGo {
public:
    void OnActivated() override;

private:
    void ChangeDice();
};
