/*
 * Picks one use for the Switch dice on a tick. A merge of Switches is tried first from the
 * same-star buckets; failing that, a snapshot of the board is refreshed and searched for trades
 * that help Gears, then Atomics. Each trade search runs in two loops with a refresh between them:
 * the first moves Switches onto useful stations, the second trades them for the die wanted there.
 * OnStart must have run before Decide, which uses the snapshot unchecked.
 */
#include "ai/tasks/AI_MergeSwitchCond.h"

#include <algorithm>
#include <ranges>

#include "battle/board/DiceGo.h"

namespace {

// With this many pips in Switch dice, a mere pair of them is merged too.
constexpr int kPlentyOfSwitchPips = 6;

auto SwitchesOf(const SwitchAna& board) {
    return board.beans | std::views::filter(&SwitchAnaBean::isSwitch);
}

// In station order: the dice that `mover` can trade places with, either of `kind` or of any other kind.
auto PartnersOf(const SwitchAna& board, const SwitchAnaBean& mover, DiceEnum kind, bool isOfKind) {
    // The level test comes first because an empty station has level 0 and no die, so it drops out
    // before diceGo is read. The view is lazy and holds mover by reference, so it must not outlive
    // that bean.
    return board.beans | std::views::filter([&mover, kind, isOfKind](const SwitchAnaBean& bean) {
               return bean.mergeLv == mover.mergeLv && !bean.isSwitch && (bean.diceGo->diceEnum == kind) == isOfKind;
           });
}

int GearsNear(const SwitchAnaBean& bean) {
    return bean.gearAnaBean->gearNearConNum;
}

int GearsJoined(const SwitchAnaBean& bean) {
    return bean.gearAnaBean->gearConNum;
}

}  // namespace

void AI_MergeSwitchCond::OnStart() {
    if (!switchAna) switchAna.emplace(Host());
}

bool AI_MergeSwitchCond::Decide() {
    if (CountOf(DICE_SWITCH) == 0) return false;
    if (CheckSwitch()) return true;
    // A check that returns false has made no trade since its own last refresh, so the next one can
    // start from the same snapshot.
    switchAna->Refresh();
    return CheckSwitchGear() || CheckSwitchAtomic() || CheckSwitchStar();
}

bool AI_MergeSwitchCond::CheckSwitch() const {
    const bool hasPlenty = Analyze().DiceTotalMergeLvInFighter(DICE_SWITCH) >= kPlentyOfSwitchPips;
    for (int level = GameConfig::MAX_MERGE_LV; level >= 1; --level) {
        const DiceList& switches = SameStarAnalyze().Bucket(DICE_SWITCH, level);
        DiceGo* mimic = SameStarAnalyze().GetDice(DICE_MIMIC, level);
        const size_t count = switches.size();
        // The Mimic stands in for one Switch, so one Switch fewer is enough. Two Switches of level
        // 3 make 6 pips: they merge even without a Mimic, while two of level 1 alone wait for a
        // third.
        if (mimic && (count == 2 || (count == 1 && hasPlenty))) return Merge(*mimic, *switches[0]);
        if (count >= 3 || (count == 2 && hasPlenty)) return Merge(*switches[0], *switches[1]);
    }
    return false;
}

bool AI_MergeSwitchCond::CheckSwitchGear() {
    if (CountOf(DICE_GEAR) == 0) return false;
    for (const SwitchAnaBean& mover : SwitchesOf(*switchAna)) {
        auto others = PartnersOf(*switchAna, mover, DICE_GEAR, false);
        const auto best = std::ranges::max_element(others, {}, GearsNear);
        // The result is dropped on purpose of the flow: this move only prepares the second loop,
        // and a tie leaves the Switch where it is.
        if (best != others.end() && GearsNear(*best) > GearsNear(mover)) Merge(*mover.diceGo, *best->diceGo);
    }
    // The beans still show the dice where they stood before the trades. Refresh rewrites them in
    // place, so it has to stay outside the loops that hold references to them.
    switchAna->Refresh();
    for (const SwitchAnaBean& mover : SwitchesOf(*switchAna)) {
        auto gears = PartnersOf(*switchAna, mover, DICE_GEAR, true);
        const auto loneliest = std::ranges::min_element(gears, {}, GearsJoined);
        // A Gear joined to 1 other moves to a Switch that has 2 Gears near it; a Gear already
        // joined to 2 stays.
        if (loneliest == gears.end() || GearsJoined(*loneliest) >= GearsNear(mover)) continue;
        return Merge(*mover.diceGo, *loneliest->diceGo);
    }
    return false;
}

bool AI_MergeSwitchCond::CheckSwitchAtomic() {
    return Analyze().HasDiceInGroup(DICE_ATOMIC) && MoveAtomicTo(&SwitchAnaBean::isEdge);
}

bool AI_MergeSwitchCond::CheckSwitchStar() {
    // A Star in the group only opens this check; the dice that are moved are Atomic here too.
    return Analyze().HasDiceInGroup(DICE_STAR) && MoveAtomicTo(&SwitchAnaBean::isStarPoint);
}

bool AI_MergeSwitchCond::MoveAtomicTo(Place place) {
    for (const SwitchAnaBean& mover : SwitchesOf(*switchAna)) {
        if (mover.*place) continue;
        auto others = PartnersOf(*switchAna, mover, DICE_ATOMIC, false);
        const auto holder = std::ranges::find(others, true, place);
        if (holder != others.end()) Merge(*mover.diceGo, *holder->diceGo);
    }
    switchAna->Refresh();
    for (const SwitchAnaBean& mover : SwitchesOf(*switchAna)) {
        if (!(mover.*place)) continue;
        // Reversed, so the misplaced Atomic with the highest station index goes first.
        auto atomics = PartnersOf(*switchAna, mover, DICE_ATOMIC, true) | std::views::reverse;
        const auto misplaced = std::ranges::find(atomics, false, place);
        if (misplaced != atomics.end()) return Merge(*mover.diceGo, *misplaced->diceGo);
    }
    return false;
}
