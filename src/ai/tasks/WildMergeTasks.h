#pragma once

#include <vector>

#include "ai/tasks/AI_BaseTask.h"

// The tasks for the dice that pair with any kind, and are only as good as the partner that is chosen for them.

// Lets a Joker copy the most useful die of its level.
class AI_MergeJokerCond : public AI_BaseCond {
    void OnWake() override;
    bool Decide() override { return CheckMerge(DICE_JOKER) || CheckMerge(DICE_JOKER_HALF); }

    bool CheckMerge(DiceEnum joker) const;
    bool SelectRescue(DiceEnum joker) const;
    bool SelectInvestment(DiceEnum joker) const;
    // A copy that is worth making where the Joker stands.
    bool SelectByStation(DiceEnum joker) const;
    // For the kinds that pay by merging or growing, which a die of seven pips no longer does.
    bool SelectBelowTop(DiceEnum joker, DiceEnum kind, const Filter& filter = {}) const;
    bool SelectAtCount(DiceEnum joker, DiceEnum kind, std::initializer_list<int> counts) const;

    std::vector<DiceEnum> buffCheck;
};

// Feeds a Supplement to the die that gains the most from another pip.
class AI_MergeSupplementCond : public AI_BaseCond {
    bool Decide() override { return CountOf(DICE_SUPPLEMENT) > 0 && SelectPartner() && MergeSelected(); }
    bool SelectPartner() const;
};
