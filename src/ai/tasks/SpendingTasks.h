#pragma once

#include "ai/tasks/GuardTasks.h"

// The tasks that spend SP.

// Succeeds when no die is to be bought: none can be, or in danger a power-up promises more than its SP in dice.
class AI_BuyPreCond : public AI_AlarmCond {
    bool Decide() override;
    bool IsPowerUpWorthMore(const BottomDiceData& slot) const;
};

// Buys a die without asking whether it can.
class AI_BuyCond : public AI_BaseCond {
    bool Decide() override;
};

// Powers up a kind once dice have become dear: attackers early, helpers when they have many pips, anything in danger.
class AI_PowerUpCond : public AI_BaseCond {
    struct Pass;

    bool Decide() override;
    bool UpgradeFirst(const Pass& pass) const;
    bool Suits(const Pass& pass, DiceEnum kind) const;
    bool CheckCanPowerUp() const;
    bool CheckCanPowerUp(DiceEnum kind) const;
    const DiceMergeLv& GetDiceTotalMergeLv(DiceEnum kind) const;
};
