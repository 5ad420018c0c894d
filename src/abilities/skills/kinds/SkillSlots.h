#pragma once

#include "abilities/skills/SkillBase.h"

// Three of these with equal pips make up their fighter's slot machine, which takes its prizes from the first one's
// numbers.
class SkillSlots : public SkillBase {
public:
    static constexpr int SLOTS_DICE_NUM = 3;
    static constexpr float SLOTS_TIMEINTERVAL = 20;
    static constexpr float SLOTS_CRT_PR = 0.5f;

    float maxAtkSpdDuration = 0;
    int randomMergeLvUpNum = 0;
    float crtPrDuration = 0;
    float damageScl = 0;

    void Init(DiceGo& die) override;
    void RefreshData() override;
    void RunOnStation(DiceGo& die) override;

private:
    enum Slot { kTopSpeedSeconds, kDiceRaised, kCriticalSeconds, kDamageShare };

    void DeInit() override;

    bool isFirstRunOnStation = false;
};
