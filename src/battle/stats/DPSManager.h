#pragma once

#include "battle/stats/DPSGroup.h"

// Keeps a side's damage statistics, second by second. The AI weighs its moves by them, and practice shows them.
class DPSManager : public Object {
public:
    DPSGroup dps;
    // The closed seconds in which the side dealt damage.
    int times = 0;
    Ref<Fighter> fighter;

    void Init(Fighter& side);
    void DeInit();
    void OnUpdate();

    void TrackDamage(const BigInt& damage, DiceEnum diceEnum);
    BigInt GetPerMergeLvDPS(DiceEnum diceEnum, int mergeLv) { return dps.Cell(diceEnum).GetPerMergeLvDPS(mergeLv); }
    BigInt GetPowerupEarn(DiceEnum diceEnum) { return dps.Cell(diceEnum).GetPowerupEarn(fighter); }

private:
    float time = 0;
};
