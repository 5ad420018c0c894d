#pragma once

#include "ai/tasks/AI_BaseTask.h"

// The tasks for the kinds that are merged only in a situation of their own.

// The base for the kinds that change form at certain counts: it merges low pairs of the dice beyond the wanted count.
class AI_MergeSurplusCond : public AI_BaseCond {
protected:
    AI_MergeSurplusCond(DiceEnum kind, int wanted) : kind(kind), wanted(wanted) {}

private:
    bool Decide() override;

    DiceEnum kind;
    int wanted;
};

class AI_MergeLunarCond : public AI_MergeSurplusCond {
public:
    AI_MergeLunarCond() : AI_MergeSurplusCond(DICE_LUNAR, 3) {}
};

class AI_MergeSolarCond : public AI_MergeSurplusCond {
public:
    AI_MergeSolarCond() : AI_MergeSurplusCond(DICE_SOLAR, 4) {}
};

// Saves the blast for danger.
class AI_MergeNuclearCond : public AI_BaseCond {
    bool Decide() override;
};

// In a duel, waits until the opponent has its hands full.
class AI_MergeMetastasisCond : public AI_BaseCond {
    bool Decide() override;
};

// Keeps the Time dice that slow most of the opponent's.
class AI_MergeTimeCond : public AI_BaseCond {
    bool Decide() override;
};

// Keeps the Atomic dice that reach the lane, unless nothing else can make room.
class AI_MergeAtomicCond : public AI_BaseCond {
    bool Decide() override;
};

// Merges Combos for their count, as long as one of the level stays behind.
class AI_MergeComboCond : public AI_BaseCond {
    bool Decide() override { return CheckMerge(DICE_COMBO) || CheckMerge(DICE_COMBO_HALF); }
    bool CheckMerge(DiceEnum combo) const;
};

// On a full board, merges the last Combos too.
class AI_MergeComboCoverCond : public AI_BaseCond {
    bool Decide() override;
    bool CheckMerge(DiceEnum combo) const;
};
