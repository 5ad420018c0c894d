/*
 * Enters a die in its fighter's slot machine when it is first seated, and takes it out when it
 * leaves.
 */
#include "abilities/skills/kinds/SkillSlots.h"

#include <utility>

#include "app/config/GameConfig.h"
#include "battle/board/DiceGo.h"
#include "battle/board/slots/SlotsInFighter.h"
#include "battle/fighters/Fighter.h"

void SkillSlots::Init(DiceGo& die) {
    SkillBase::Init(die);
    isFirstRunOnStation = true;
}

void SkillSlots::RefreshData() {
    maxAtkSpdDuration = Param(kTopSpeedSeconds);
    randomMergeLvUpNum = WholeParam(kDiceRaised);
    crtPrDuration = Param(kCriticalSeconds);
    damageScl = Pips() == GameConfig::MAX_MERGE_LV ? 1 : Param(kDamageShare);
}

void SkillSlots::RunOnStation(DiceGo& die) {
    // The exchange reads the flag and clears it in one step, so seating the die again does not
    // enter it twice.
    if (!std::exchange(isFirstRunOnStation, false)) return;
    Host().slots->TryAddSlotsDice(die);
    Host().slots->TryRunSlots();
}

void SkillSlots::DeInit() {
    Host().slots->OnSlotsDiceDead(*diceGo);
}
