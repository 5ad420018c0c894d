#pragma once

#include "battle/bosses/BossGo.h"

class DiceStation;

// The Knight turns every die into one of a random kind of its deck, and leaves it its pips.
class KnightBoss : public BossGo {
public:
    void OnActivated() override;

    // Conjures a die of a random kind of the host's deck on a free station.
    static void GenKnightDice(Fighter& host, DiceStation& station, int mergeLv);

private:
    void ChangeDice();
};
