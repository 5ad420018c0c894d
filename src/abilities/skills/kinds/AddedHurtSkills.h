/*
 * Ties the parameters of each kind to the hurt that its bullets carry. RefreshData reads them by
 * their Slot into public fields, and LoadBullet later passes those fields on, so a shot goes by
 * the values of the last refresh. A Slot entry stands for a position among the kind's parameters,
 * so reordering the entries changes which number a field gets. Some of the kinds that deal damage
 * also report what an upgrade would gain them, from the same slot that feeds the damage.
 */
#pragma once

#include "abilities/skills/SkillBase.h"

// The kinds whose shot is the plain one with one more hurt on the bullet.

// The skill of a die whose row names none that exists.
class SkillNormal : public SkillBase {};

// All that sets it apart is its aim.
class SkillBroken : public SkillBase {};

class SkillFire : public SkillBase {
public:
    // Fixed in code, while the damage of the blast comes from the kind's parameters.
    static constexpr float BombRadius = 0.4f;

    int bombDamage = 0;

    void RefreshData() override { bombDamage = WholeParam(kSplashDamage); }
    int CalcuIncreForUpgrade() const override { return GainPerSecond(kSplashDamage); }

private:
    enum Slot { kSplashDamage };

    void LoadBullet(BulletGo& bulletGo, DiceGo& die) override;
};

class SkillElect : public SkillBase {
public:
    int damageElect = 0;

    void RefreshData() override { damageElect = WholeParam(kLightningDamage); }
    int CalcuIncreForUpgrade() const override { return GainPerSecond(kLightningDamage); }

private:
    enum Slot { kLightningDamage };

    void LoadBullet(BulletGo& bulletGo, DiceGo& die) override;
};

// Its lightning strikes one virus for each pip.
class SkillRemodeledElect : public SkillBase {
public:
    int damageElect = 0;

    void RefreshData() override { damageElect = WholeParam(kLightningDamage); }
    // The pips go in as a factor because one shot strikes that many viruses, although damageElect
    // itself is the damage of a single strike.
    int CalcuIncreForUpgrade() const override { return GainPerSecond(kLightningDamage, {Pips()}); }

private:
    enum Slot { kLightningDamage };

    void LoadBullet(BulletGo& bulletGo, DiceGo& die) override;
};

class SkillPoison : public SkillBase {
public:
    int damagePoison = 0;

    // Scales the whole number, not the raw parameter: 30 at four pips makes 120. The hurt gets the
    // finished product, so it must not be multiplied by the pips again.
    void RefreshData() override { damagePoison = WholeParam(kPoisonDamage) * Pips(); }
    // Has to count the pips just as RefreshData does, or the gain would not match the damage
    // dealt.
    int CalcuIncreForUpgrade() const override { return GainPerSecond(kPoisonDamage, {Pips()}); }

private:
    enum Slot { kPoisonDamage };

    void LoadBullet(BulletGo& bulletGo, DiceGo& die) override;
};

class SkillIce : public SkillBase {
public:
    // Goes through ParamPerPip, so it depends on the pips and has to be refreshed when they
    // change.
    float moveSpeedScale = 0;

    void RefreshData() override { moveSpeedScale = ParamPerPip(kSlow); }

private:
    enum Slot { kSlow };

    void LoadBullet(BulletGo& bulletGo, DiceGo& die) override;
};

class SkillCrack : public SkillBase {
public:
    float crack = 0;

    void RefreshData() override { crack = Param(kExtraDamage); }

private:
    enum Slot { kExtraDamage };

    void LoadBullet(BulletGo& bulletGo, DiceGo& die) override;
};

class SkillTeleport : public SkillBase {
public:
    float teleportPr = 0;

    void RefreshData() override { teleportPr = Param(kChance); }

private:
    enum Slot { kChance };

    void LoadBullet(BulletGo& bulletGo, DiceGo& die) override;
};

class SkillInfect : public SkillBase {
public:
    int damageInfect = 0;
    // Read without regard to the pips, unlike the damage.
    float lifetime = 0;

    void RefreshData() override;

private:
    enum Slot { kCloudDamage, kCloudSeconds };

    void LoadBullet(BulletGo& bulletGo, DiceGo& die) override;
};

class SkillLock : public SkillBase {
public:
    float pausePr = 0;
    // Passed to the hurt together with the chance; neither of the two depends on the pips here.
    float pauseTime = 0;

    void RefreshData() override;

private:
    enum Slot { kChance, kLockSeconds };

    void LoadBullet(BulletGo& bulletGo, DiceGo& die) override;
};

class SkillAbsorb : public SkillBase {
public:
    int sp = 0;
    // Handed to the hurt along with sp. The skill runs no timer of its own.
    float cdTime = 0;

    void RefreshData() override;

private:
    enum Slot { kSp, kInterval };

    void LoadBullet(BulletGo& bulletGo, DiceGo& die) override;
};

// Feeds its die's chance to kill outright, which the plain shot then carries.
class SkillDeath : public SkillBase {
public:
    float deathPr = 0;

    // There is no LoadBullet here: the number reaches a shot only by way of the die, which is why
    // a refresh has to notify it.
    void RefreshData() override;

private:
    enum Slot { kChance };
};
