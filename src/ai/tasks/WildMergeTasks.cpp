/*
 * Chooses partners for Jokers and Supplements by trying a ranked list of wishes and stopping at
 * the first that can be met. Each try is a Select that records a pair, and MergeSelected then acts
 * on the last one recorded, so the order of the tries is the ranking. The buff kinds worth copying
 * are gathered once on waking.
 */
#include "ai/tasks/WildMergeTasks.h"

#include <algorithm>
#include <array>

#include "ai/analysis/DiceAIClass.h"
#include "battle/board/DiceGo.h"
#include "battle/board/DiceStation.h"

namespace {

bool IsBuffWorthCopying(DiceEnum kind) {
    // Lunar is left out because it is chosen by its count, in SelectRescue and SelectInvestment.
    return DiceAIClass::IsBuff(kind) && !DiceAIClass::IsMergeNeverJoker(kind) && kind != DiceEnum::DICE_LUNAR;
}

bool HasNeighbourWorthBuffing(DiceGo& joker) {
    constexpr int kFewPips = 2;
    const DiceGo::Filter isStrongAttacker = [&](const DiceGo& die) {
        // Beside a level 1 Joker an attacker of level 2 is enough; beside a Joker of level 2 or
        // more it takes level 3.
        return DiceAIClass::IsAttack(die.diceEnum) && die.mergeLv > std::min(kFewPips, joker.mergeLv);
    };
    return joker.FindNearbyNum(isStrongAttacker, SeekDirection::None, false) > 0;
}

}  // namespace

void AI_MergeJokerCond::OnWake() {
    buffCheck = DeckKinds(IsBuffWorthCopying);
}

bool AI_MergeJokerCond::CheckMerge(DiceEnum joker) const {
    if (CountOf(joker) == 0) return false;
    // A try can record a pair and still fail on its level, so MergeSelected must depend on isFound
    // and not on there being a selection.
    const bool isFound = Select(joker, DICE_COMBO) || Select(joker, DICE_COMBO_HALF) ||
                         (Analyze().isInImminentDanger && SelectRescue(joker)) || SelectInvestment(joker) ||
                         SelectByStation(joker) || SelectBelowTop(joker, DICE_SUPPLEMENT);
    return isFound && MergeSelected();
}

bool AI_MergeJokerCond::SelectRescue(DiceEnum joker) const {
    const auto selectAttacker = [&](DiceEnum kind) {
        return DiceAIClass::IsMergeDangerJoker(kind) && Select(joker, kind);
    };
    // At these counts, one more die wakes the kind.
    return SelectBelowTop(joker, DICE_NUCLEAR) || SelectAtCount(joker, DICE_SOLAR, {3, 8}) ||
           SelectAtCount(joker, DICE_LUNAR, {2, 4, 6}) ||
           std::ranges::any_of(Analyze().dpsAnalyze.LastDPSDices(), selectAttacker);
}

bool AI_MergeJokerCond::SelectInvestment(DiceEnum joker) const {
    constexpr std::array kKinds = {DICE_GROWTH,        DICE_GROWTH_HALF, DICE_SUMMONER,
                                   DICE_SUMMONER_HALF, DICE_ASSASSIN,    DICE_SACRIFICE};
    // Solar at 3 is served here without danger as well; from 4 on, this step no longer adds to it.
    return std::ranges::any_of(kKinds, [&](DiceEnum kind) { return SelectBelowTop(joker, kind); }) ||
           SelectAtCount(joker, DICE_SOLAR, {1, 2, 3}) || SelectAtCount(joker, DICE_LUNAR, {1, 2});
}

bool AI_MergeJokerCond::SelectByStation(DiceEnum joker) const {
    const auto touchesGears = [this](DiceGo& die) {
        // The filter sees both dice. The Gear passes by its kind, so the test on neighbouring
        // Gears falls on the Joker's station.
        return die.diceEnum == DICE_GEAR || Analyze().gearAnalyze.beans[die.index].gearNearConNum > 0;
    };
    const auto reachesLane = [](DiceGo& die) { return die.diceEnum == DICE_ATOMIC || die.diceStation->isInEdge; };
    // Here only the Joker is tested, and the buff die passes wherever it stands.
    const auto helpsNeighbour = [joker](DiceGo& die) { return die.diceEnum != joker || HasNeighbourWorthBuffing(die); };
    return SelectBelowTop(joker, DICE_GEAR, touchesGears) || SelectBelowTop(joker, DICE_ATOMIC, reachesLane) ||
           Select(joker, buffCheck, helpsNeighbour);
}

bool AI_MergeJokerCond::SelectBelowTop(DiceEnum joker, DiceEnum kind, const Filter& filter) const {
    // A pair of level 6 passes and one of level 7 fails, even though Select has already recorded
    // it.
    return Select(joker, kind, filter) && SelectedLevel() < GameConfig::MAX_MERGE_LV;
}

bool AI_MergeJokerCond::SelectAtCount(DiceEnum joker, DiceEnum kind, std::initializer_list<int> counts) const {
    // The counts are exact, not thresholds: with {2, 4, 6}, three dice give false before anything
    // is selected.
    return std::ranges::count(counts, CountOf(kind)) > 0 && Select(joker, kind);
}

bool AI_MergeSupplementCond::SelectPartner() const {
    // Raised any higher, these would have seven pips and stop paying.
    constexpr int kHighestInvestment = 5;
    constexpr std::array kInvestments = {DICE_GROWTH, DICE_GROWTH_HALF, DICE_SUMMONER, DICE_SUMMONER_HALF};

    const auto select = [this](DiceEnum kind) { return Select(DICE_SUPPLEMENT, kind); };
    // A Growth of level 5 may still be raised, one of level 6 may not; Combo, Assassin and
    // Sacrifice have no such limit.
    const auto selectInvestment = [&](DiceEnum kind) { return select(kind) && SelectedLevel() <= kHighestInvestment; };
    const auto selectAttacker = [&](DiceEnum kind) { return DiceAIClass::IsAttack(kind) && select(kind); };
    return select(DICE_COMBO) || select(DICE_COMBO_HALF) || std::ranges::any_of(kInvestments, selectInvestment) ||
           (OpponentHasDice() && select(DICE_ASSASSIN)) || select(DICE_SACRIFICE) ||
           std::ranges::any_of(Analyze().dpsAnalyze.LastDPSDices(), selectAttacker);
}
