#pragma once

#include "abilities/skills/SkillBase.h"

// The kinds that change a pace. They publish a number, and the dice or viruses concerned work out the rest.

// Shoots faster.
class SkillWind : public SkillBase {
public:
    float atkSpdScl = 0;

    void RefreshData() override;

private:
    enum Slot { kSpeedBonus };
};

// Slows a rival's dice that have as many pips as it has, and speeds up a partner's.
class SkillTime : public SkillBase {
public:
    float atkSpdScl = 0;

    void RefreshData() override;

private:
    enum Slot { kRivalSlow, kPartnerSpeed };

    void DeInit() override;
    void RefreshOtherBoard();

    // The pips of the dice that go by this one.
    int affectedPips = 0;
};

// Hurries the viruses on a rival's lane, and slows those on a partner's.
class SkillFlow : public SkillBase {
public:
    static constexpr float MoveSpdSclMax = 0.4f;

    void Init(DiceGo& die) override;
    void RefreshData() override;

    float GetMoveSpdScl() const { return std::min(moveSpdScl, MoveSpdSclMax); }

private:
    enum Slot { kRivalHaste, kPartnerSlow };

    void DeInit() override;
    void RefreshOtherLane() const;
    void ShowCurrent() const;
    void HideCurrent() const;

    float moveSpdScl = 0;
};
