#pragma once

#include <vector>

#include "battle/stats/DPSCell.h"
#include "engine/core/Ref.h"

// The damage that one side has dealt: in all, and by kind.
class DPSGroup {
public:
    // How many seconds go into a mean.
    static constexpr int TIME_AVG_DPS = 10;

    // One cell for each kind, in the order of the deck.
    std::vector<DPSCell> dpsCellDic;
    BigInt curDPS = 0;
    BigInt lastDPS = 0;
    BigInt totalDamage = 0;

    DPSGroup() = default;
    explicit DPSGroup(Fighter& side);

    // Null for a kind that is not in the deck.
    DPSCell* FindCell(DiceEnum diceEnum);
    // Throws std::out_of_range instead.
    DPSCell& Cell(DiceEnum diceEnum);

    void CalculateLastDPS();
    // Opens the next second.
    void ResetSome();
    // The kinds' best seconds, added up.
    BigInt GetMaxSum() const;

private:
    Ref<Fighter> fighter;
};
