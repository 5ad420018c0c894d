#pragma once

#include "abilities/skills/SkillBase.h"

// A kind that works out its bullet's damage by a rule of its own. Unlike the plain shot, it hits without any attack
// too.
class DamageRuleSkill : public SkillBase {
private:
    HurtNormal* ConfigBulletGoNormal(BulletGo& bulletGo, DiceGo& die) final;
    virtual int Damage(const DiceGo& die) const = 0;
};

// Hits bosses harder.
class SkillIron : public DamageRuleSkill {
public:
    float scaleBoss = 0;

    void RefreshData() override { scaleBoss = Param(kBossFactor); }

private:
    enum Slot { kBossFactor };

    int Damage(const DiceGo& die) const override;
};

// Adds a share of the SP that its fighter holds.
class SkillEnergy : public DamageRuleSkill {
public:
    float spScl = 0;

    void RefreshData() override { spScl = Param(kSpShare); }

private:
    enum Slot { kSpShare };

    int Damage(const DiceGo& die) const override;
};

// Adds anything up to its fighter's critical damage, read as a percentage.
class SkillGamble : public DamageRuleSkill {
    int Damage(const DiceGo& die) const override;
};

// Hits harder the farther away its target is.
class SkillWave : public DamageRuleSkill {
public:
    static constexpr float DistanceUnit = 1.25f;
    static constexpr float DistanceMin = 1.2f;

    float atkBase = 0;

    void RefreshData() override { atkBase = Param(kDamagePerUnit); }
    void RunOnNormal(DiceGo& die) override;

private:
    enum Slot { kDamagePerUnit };

    int Damage(const DiceGo& die) const override;
};

// Every fifth shot is an arrow, whose damage owes nothing to the die's attack.
class SkillArrow : public SkillBase {
public:
    static constexpr int Num = 5;

    int damageArrow = 0;

    void RefreshData() override { damageArrow = WholeParam(kArrowDamage); }
    void RunOnNormal(DiceGo& die) override;

private:
    enum Slot { kArrowDamage };

    void DeInit() override { bulletCount = 0; }
    BulletGo& CreateBullet(DiceGo& die) override;
    HurtNormal* ConfigBulletGoNormal(BulletGo& bulletGo, DiceGo& die) override;
    bool IsArrowDue() const { return bulletCount == Num - 1; }

    // Shots since the last arrow.
    int bulletCount = 0;
};
