#pragma once

#include <optional>
#include <vector>

#include "ai/tasks/AI_BaseTask.h"

// The everyday merge, for plain kinds and Gears. It merges the pair whose new die is expected to deal more than the
// two old ones do, and otherwise a low pair when the board is full and SP is waiting.
class AI_MergeNormalCond : public AI_BaseCond {
    struct Offer {
        DicePair pair;
        BigInt gain;
    };

    void OnWake() override;
    bool Decide() override;

    // One pair a level, the one that the chains would miss least first.
    std::vector<DicePair> GearPairs() const;
    std::optional<Offer> BestNormalOffer(const std::optional<BigInt>& gearGain) const;
    BigInt MergeDPSExpect(const DicePair& pair) const;
    bool IsWorthTheRoom(const DicePair& pair) const;

    std::vector<DiceEnum> normalTypes;
    // What a pip of the new die is expected to deal, as of this tick.
    BigInt avgDpsMergelv1;
};

// Never acts: the everyday merge sees to the Gears.
class AI_MergeNormalGearCond : public AI_BaseCond {
    bool Decide() override { return false; }
};
