// The catalogue's work on a board: seating new dice and finding neighbours.

#include <string>

#include <fmt/core.h>

#include "abilities/effects/ExpressionModule.h"
#include "abilities/effects/kinds/MorphEffects.h"
#include "app/config/Global.h"
#include "app/dice/DiceModule.h"
#include "app/records/PlayerData.h"
#include "battle/board/DiceContent.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Node.h"
#include "framework/events/EventManager.h"
#include "framework/pools/PoolHelper.h"
#include "lobby/guide/GuideStep.h"
#include "services/analytics/AnalyticsUtil.h"

namespace {

constexpr std::string_view kDiceTemplateFolder = "PoolPrototype/Dice";

// The gun is a new one at two pips, at three and at seven.
void ShowGunOf(const DiceGo& die, int mergeLv) {
    // A single pip shows no gun.
    if (mergeLv < 2 || mergeLv > GameConfig::MAX_MERGE_LV) return;
    // The two tests add up: two pips give 0, three to six give 1, and seven passes both and gives
    // 2.
    const int showType = (mergeLv > 2) + (mergeLv == GameConfig::MAX_MERGE_LV);
    ExpressionModule::PopEffect<Effect_MR_Gun>().Show(BattleModule::EffectRoot(), die.node.WorldPosition(), showType);
}

const DiceStation* StationBeside(const DiceStation& station, SeekDirection direction) {
    switch (direction) {
        case SeekDirection::Up: return station.Up();
        case SeekDirection::Right: return station.Right();
        case SeekDirection::Down: return station.Down();
        case SeekDirection::Left: return station.Left();
        default: return nullptr;
    }
}

}  // namespace

// Takes a die from the pool of its kind, activates it and lets SetDice tie it to the host and the
// station. The merge guide is served first, on every call, but does something only while it waits
// for a result.
DiceGo& DiceModule::GenDice(Fighter& host, DiceStation& station, DiceEnum diceEnum, int mergeLv, bool showGenAni) {
    DoMergeGuide(host, diceEnum);

    // Each kind has a pool of its own, named by its number: kind 3 uses "DiceGo3". InitPool and
    // Pop must get the same name.
    const std::string pool = fmt::format("DiceGo{}", ToInt(diceEnum));
    DiceGo& die = PoolHelper::InitPool<DiceGo>(pool, kDiceTemplateFolder).Pop(pool);
    die.node.SetActive(true);
    die.SetDice(host, mergeLv, diceEnum, station);
    // Follows SetDice because the effect is placed at the die's world position.
    if (diceEnum == DiceEnum::DICE_GUN && showGenAni) ShowGunOf(die, mergeLv);
    return die;
}

void DiceModule::DoMergeGuide(const Fighter& host, DiceEnum diceEnum) {
    // Dice of other fighters leave the flag alone, so the guide goes on waiting for the player's
    // own.
    if (!Global::waitMergeResult || !host.isMe) return;
    AnalyticsUtil::Log("step_new_normal_110");

    const bool isSameKind = diceEnum == host.Board().diceEnum;
    // The step is stored before the event goes out, so listeners already find the new one.
    PlayerData::counterInfo().GuideStepID = isSameKind ? GuideStep::kMergedSameKind : GuideStep::kMergedOtherKind;
    EventManager::InvokeEvent(EventID::SECOND_LEVEL);
    // The logged result is 0 for the same kind and 1 for another.
    AnalyticsUtil::Log("step_new_normal_120", "merge_result", isSameKind ? 0 : 1);
    // Ends the wait, so later dice pass through without moving the guide again.
    Global::waitMergeResult = false;
}

DiceGo* DiceModule::FindInNearby(const DiceStation& diceStation, SeekDirection direction) {
    // Null beyond the edge of the board, which the next line has to tell apart from a station that
    // is there but holds no die.
    const DiceStation* neighbour = StationBeside(diceStation, direction);
    return neighbour ? neighbour->diceGo.Get() : nullptr;
}

// Accepts a null die and one that sits on no station; both simply have no neighbour.
DiceGo* DiceModule::FindInNearby(SeekDirection direction, const DiceGo* fromDiceGo) {
    return fromDiceGo && fromDiceGo->diceStation ? FindInNearby(*fromDiceGo->diceStation, direction) : nullptr;
}

// Gaps are skipped, so an entry's position does not tell its direction: with dice only to the
// right and below, the right one comes first. The list holds four at most and may be empty.
std::vector<DiceGo*> DiceModule::FindInNearby(const DiceGo& fromDiceGo) {
    std::vector<DiceGo*> neighbours;
    for (const SeekDirection direction : kClockwise) {
        if (DiceGo* neighbour = FindInNearby(direction, &fromDiceGo)) neighbours.push_back(neighbour);
    }
    return neighbours;
}
