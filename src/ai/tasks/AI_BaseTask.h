#pragma once

#include <span>
#include <vector>

#include "ai/analysis/FighterAIAnalyze.h"
#include "engine/behaviour/BehaviourTask.h"

// One decision of the computer player. It reads its fighter's board analysis, and acts through the same operations as
// the player's finger. A task that acts succeeds once it has tried to, even if the merge rules then refuse.
class AI_BaseTask : public BehaviourTask {
protected:
    using enum DiceEnum;
    using Filter = SameMergeLvAnalyze::Filter;

    // True for success.
    virtual bool Decide() = 0;

    Fighter& Host() const;
    FighterAIAnalyze& Analyze() const;
    const SameMergeLvAnalyze& SameStarAnalyze() const { return Analyze().sameStarAnalyze; }

    int CountOf(DiceEnum kind) const { return Analyze().DiceCountInFighter(kind); }
    // In deck order.
    std::vector<DiceEnum> DeckKinds(bool (*accepts)(DiceEnum)) const;
    // How many dice `sp` would buy, at the rising price.
    int CanBuyCount(int sp) const;
    bool OpponentHasDice() const;

    // These search for a pair, and leave it as the analysis' choice. Without partners the kind pairs with itself.
    bool Select(DiceEnum kind, std::span<const DiceEnum> partners = {}, const Filter& filter = {}) const;
    bool Select(DiceEnum kind, DiceEnum partner, const Filter& filter = {}) const;
    // The partner is a Mimic or, failing that, a twin.
    bool SelectMimicFirst(DiceEnum kind, const Filter& filter = {}) const;
    int SelectedLevel() const;

    // These merge in the analysis' drag order, and answer true, so that they can end a chain of conditions.
    bool MergeSelected() const;
    bool Merge(DiceGo& a, DiceGo& b) const;

private:
    BehaviourStatus OnUpdate() final { return Decide() ? BehaviourStatus::Success : BehaviourStatus::Failure; }

    mutable Ref<Fighter> host;
};

// A task whose answer steers the tree.
class AI_BaseCond : public AI_BaseTask {};

// A task that runs for its effect alone.
class AI_BaseAction : public AI_BaseTask {};
