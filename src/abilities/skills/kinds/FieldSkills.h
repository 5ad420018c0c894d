#pragma once

#include "abilities/skills/TimedSkill.h"

// The kinds that lay fields on their lane and forget them: a field lives out its time whatever becomes of the die.

// Every shot scatters a thorn patch for each pip, whether or not there is a virus.
class SkillThorn : public SkillBase {
public:
    int damageThorn = 0;
    float lifetimeThorn = 0;

    void RefreshData() override;
    void RunOnNormal(DiceGo& die) override;
    int CalcuIncreForUpgrade() const override { return GainPerSecond(kStingDamage, {Pips()}); }

private:
    enum Slot { kStingDamage, kPatchSeconds };
};

// Every shot plants a mine, whether or not there is a virus. A special one takes a share of its victims' hit points.
class SkillLandMine : public SkillBase {
public:
    static constexpr float BombRadius = 0.4f;

    float damageScl = 0;
    float specialPr = 0;

    void RefreshData() override;
    void RunOnNormal(DiceGo& die) override;

private:
    enum Slot { kSpecialShare, kSpecialChance };
};

// Any shot may also send a log up the lane from its end.
class SkillRollWood : public SkillBase {
public:
    static constexpr float DAMAGE_RADIUS = 0.2f;

    int atk = 0;
    float pr = 0;

    void RefreshData() override;
    void RunOnNormal(DiceGo& die) override;

private:
    enum Slot { kLogDamage, kLogChance };
};

// Puts something in the viruses' way at a steady pace.
class ObstacleSkill : public TimedSkill {
public:
    float lifetime = 0;

protected:
    using TimedSkill::TimedSkill;

    // Reads the kind's numbers, and has `fire` run at their interval.
    void Schedule(Action<> fire);

private:
    enum Slot { kLifetime, kInterval };
};

class SkillSandSwamp : public ObstacleSkill {
public:
    static constexpr float MoveSpdScl = -0.5f;

    SkillSandSwamp() : ObstacleSkill("SkillSandSwamp") {}

    void RefreshData() override { Schedule({this, &SkillSandSwamp::FireSandSwamp}); }

private:
    void FireSandSwamp() const;
};

class SkillShield : public ObstacleSkill {
public:
    SkillShield() : ObstacleSkill("SkillShield") {}

    void RefreshData() override { Schedule({this, &SkillShield::FireShield}); }

private:
    void FireShield() const;
};
