/*
 * Guards the merges of single kinds with conditions on the board, the lane or the opponent. Most
 * tasks follow one path: cheap tests, then a Select that records a pair, then MergeSelected on
 * that pair, so the order inside each && chain matters. The plain Combo check instead reads the
 * same-star buckets and merges directly.
 */
#include "ai/tasks/KindMergeTasks.h"

#include <array>

#include "battle/board/DiceGo.h"
#include "battle/board/DiceStation.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"

bool AI_MergeSurplusCond::Decide() {
    constexpr int kHighestSpare = 4;
    // SelectedLevel describes the pair just selected, so it must follow the Select. With 3 wanted,
    // merging starts at the fourth die, and a pair of level 5 is left alone.
    return CountOf(kind) > wanted && SelectMimicFirst(kind) && SelectedLevel() <= kHighestSpare && MergeSelected();
}

bool AI_MergeNuclearCond::Decide() {
    return Analyze().isInImminentDanger && !Host().Lane().empty() &&
           Select(DICE_NUCLEAR, std::array{DICE_MIMIC, DICE_SUPPLEMENT, DICE_NUCLEAR}) && MergeSelected();
}

bool AI_MergeMetastasisCond::Decide() {
    constexpr int kCrowdedLane = 10;
    const Fighter& opponent = *Host().opponent;
    // Ten in the lane are enough, and so is a boss war; outside PVP_NORMAL neither is needed.
    const bool isBusy = std::ssize(opponent.Lane()) >= kCrowdedLane || opponent.analyze->isInBossWar;
    const bool isDuel = BattleModule::Is(BattleType::PVP_NORMAL);
    return (isBusy || !isDuel) && SelectMimicFirst(DICE_METASTASIS) && MergeSelected();
}

bool AI_MergeTimeCond::Decide() {
    const auto& commonLevels = Host().opponent->analyze->mergeLvAnalyze.diceGoCountPerMergeLvSortArray;
    // If the first two entries are 3 and 2, Time dice of those levels stay and the others may
    // merge.
    const auto slowsFew = [&](DiceGo& die) { return die.mergeLv != commonLevels[0] && die.mergeLv != commonLevels[1]; };
    return SelectMimicFirst(DICE_TIME, slowsFew) && MergeSelected();
}

bool AI_MergeAtomicCond::Decide() {
    // Both filters let other kinds through, because the partner may be a Mimic or a Supplement
    // whose own station does not matter.
    const auto inland = [](DiceGo& die) { return die.diceEnum != DICE_ATOMIC || !die.diceStation->isInEdge; };
    const auto onEdge = [](DiceGo& die) { return die.diceEnum != DICE_ATOMIC || die.diceStation->isInEdge; };
    if (SelectMimicFirst(DICE_ATOMIC, inland) || Select(DICE_ATOMIC, DICE_SUPPLEMENT, onEdge)) return MergeSelected();
    return Host().IsStationFull() && SelectMimicFirst(DICE_ATOMIC, onEdge) &&
           !SameStarAnalyze().HaseDiceToMergeExclude(DICE_ATOMIC) && MergeSelected();
}

bool AI_MergeComboCond::CheckMerge(DiceEnum combo) const {
    for (int level = 1; level < GameConfig::MAX_MERGE_LV; ++level) {
        const DiceList& combos = SameStarAnalyze().Bucket(combo, level);
        if (combos.size() < 2) continue;
        if (DiceGo* mimic = SameStarAnalyze().GetDice(DICE_MIMIC, level)) return Merge(*combos[0], *mimic);
        // Two Combos and a Mimic leave one Combo, and so do three Combos; two without a Mimic are
        // passed over for the next level.
        if (combos.size() >= 3) return Merge(*combos[0], *combos[1]);
    }
    return false;
}

bool AI_MergeComboCoverCond::Decide() {
    return Host().IsStationFull() && (CheckMerge(DICE_COMBO) || CheckMerge(DICE_COMBO_HALF));
}

bool AI_MergeComboCoverCond::CheckMerge(DiceEnum combo) const {
    return (Select(combo, DICE_MIMIC) || Select(combo)) && MergeSelected();
}
