#pragma once

#include <vector>

#include "ai/tasks/AI_BaseTask.h"

// The tasks that merge dice which are not worth their stations, whatever they deal.

// Merges the kinds that only pay when merged, and Flames that have burnt out, as soon as they have a partner.
class AI_MergeImmedCond : public AI_BaseCond {
    bool Decide() override { return HasImmediateMerge() && MergeSelected(); }
    bool HasImmediateMerge() const;
};

// On a full board where nothing has happened for ten seconds, merges the lowest pair of the kinds that are otherwise
// kept, those that do not shoot first.
class AI_MergeCoverCond : public AI_BaseCond {
    void OnWake() override;
    bool Decide() override;

    std::vector<DiceEnum> coverType;
};

// Merges a kind that is over its limit; at the limit, only with a Mimic.
class AI_MergeNumLimitMergeCond : public AI_BaseCond {
    void OnWake() override;
    bool Decide() override;

    std::vector<DiceEnum> numLimitTypes;
};
