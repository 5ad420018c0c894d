/*
 * Finds merges that free stations: kinds to merge at once, kinds over a limit, and a last resort
 * on a full, idle board. The last two gather their deck kinds on waking and walk that list on each
 * tick.
 */
#include "ai/tasks/TidyingMergeTasks.h"

#include <algorithm>
#include <array>

#include "abilities/skills/kinds/SkillFlame.h"
#include "ai/analysis/DiceAIClass.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"

namespace {

bool CheckFlame(DiceGo& die) {
    // The filter also meets the Mimic or Supplement partner, which has to pass.
    if (die.diceEnum != DiceEnum::DICE_FLAME) return true;
    const SkillFlame* flame = die.skill->As<SkillFlame>();
    return flame && !flame->isFlaming;
}

bool CoverSortCompare(DiceEnum x, DiceEnum y) {
    // Equal kinds compare false both ways, as a sort requires; the stable sort then keeps deck
    // order within each group.
    return !DiceAIClass::IsAttack(x) && DiceAIClass::IsAttack(y);
}

}  // namespace

bool AI_MergeImmedCond::HasImmediateMerge() const {
    const auto selectTwinFirst = [this](DiceEnum kind) { return Select(kind, std::array{kind, DICE_MIMIC}); };
    return std::ranges::any_of(std::array{DICE_SACRIFICE, DICE_SUMMONER, DICE_SUMMONER_HALF}, selectTwinFirst) ||
           Select(DICE_FLAME, std::array{DICE_FLAME, DICE_MIMIC, DICE_SUPPLEMENT}, CheckFlame) ||
           (OpponentHasDice() && selectTwinFirst(DICE_ASSASSIN));
}

void AI_MergeCoverCond::OnWake() {
    coverType = DeckKinds(DiceAIClass::IsMergeCover);
    std::ranges::stable_sort(coverType, CoverSortCompare);
}

bool AI_MergeCoverCond::Decide() {
    if (!Host().IsStationFull() || !Analyze().IsNoOperateIn10S()) return false;
    // The level is the outer loop, so a level 1 pair of attackers goes before a level 2 pair of
    // helpers.
    for (int level = 1; level < GameConfig::MAX_MERGE_LV; ++level) {
        DiceGo* mimic = SameStarAnalyze().GetDice(DICE_MIMIC, level);
        for (const DiceEnum kind : coverType) {
            const DiceList& dice = SameStarAnalyze().Bucket(kind, level);
            // Without the test on kind, a Mimic in the list could be merged with itself.
            if (!dice.empty() && mimic && kind != DICE_MIMIC) return Merge(*dice[0], *mimic);
            if (dice.size() >= 2) return Merge(*dice[0], *dice[1]);
        }
    }
    return false;
}

void AI_MergeNumLimitMergeCond::OnWake() {
    numLimitTypes = DeckKinds(DiceAIClass::IsMergeLimitDice);
}

bool AI_MergeNumLimitMergeCond::Decide() {
    for (const DiceEnum kind : numLimitTypes) {
        const int surplus = CountOf(kind) - DiceAIClass::GetLimitCount(kind, Analyze().isFirstBossDone);
        // With a limit of 3, three dice give 0 and need a Mimic, four give 1 and merge with their
        // own kind, and two are skipped.
        if (surplus >= 0 && Select(kind, surplus > 0 ? kind : DICE_MIMIC)) return MergeSelected();
    }
    return false;
}
