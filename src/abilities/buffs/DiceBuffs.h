#pragma once

#include "abilities/buffs/IBuff.h"

class DiceGo;

// A status on a die: one of the slot machine's two lasting prizes. The die itself applies it to its numbers.
class DiceBuff : public IBuff {
public:
    Ref<DiceGo> diceGo;

    // Joins the die's list, which starts the buff.
    void Init(DiceGo& die);
    void OnBuffStart() final { RefreshDice(*diceGo); }

private:
    void DeInit() final;
    // Has the die work out the number that the buff changes.
    virtual void RefreshDice(DiceGo& die) const = 0;
};

// The die shoots at top speed.
class DiceBuffSlotsAttackSpeedMax : public DiceBuff {
    void RefreshDice(DiceGo& die) const override;
};

// The die's critical chance is higher by `crtPr`.
class DiceBuffSlotsCriticalPr : public DiceBuff {
public:
    float crtPr = 0;

    void Init(DiceGo& die, float extraChance);

private:
    void RefreshDice(DiceGo& die) const override;
};
