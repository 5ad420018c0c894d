/*
 * Keeps a die's shot interval and critical chance in step with its buffs, by having the die work
 * them out again when a buff starts or ends.
 */
#include "abilities/buffs/DiceBuffs.h"

#include <utility>

#include "battle/board/DiceGo.h"

void DiceBuff::Init(DiceGo& die) {
    diceGo = die;
    die.AddBuff(*this);
}

// The buff leaves the list before the refresh, so that the die no longer counts it. Clearing
// diceGo first makes a second call do nothing.
void DiceBuff::DeInit() {
    DiceGo* die = std::exchange(diceGo, nullptr);
    if (!die) return;
    die->RemoveBuff(*this);
    RefreshDice(*die);
}

void DiceBuffSlotsAttackSpeedMax::RefreshDice(DiceGo& die) const {
    die.RefreshShotInterval();
}

void DiceBuffSlotsCriticalPr::Init(DiceGo& die, float extraChance) {
    // Stored before the base Init, because joining the list starts the buff and the die then works
    // out its chance at once.
    crtPr = extraChance;
    DiceBuff::Init(die);
}

void DiceBuffSlotsCriticalPr::RefreshDice(DiceGo& die) const {
    die.RefreshAttackCrtPr();
}
