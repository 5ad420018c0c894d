#pragma once

#include "abilities/skills/SkillBase.h"
#include "app/number/BigInt.h"

class ExpressionEffect;
class VirusGo;

// Hits harder with every two shots at the same target. While awake, which takes an exact number of Solar dice on the
// board, it also shoots faster and splashes.
class SkillSolar : public SkillBase {
public:
    static constexpr float DamageRadius = 0.6f;

    BigInt damageSolar = 0;
    float atkScl = 0;
    float atkSpdScl = 0;

    void RefreshData() override;

    bool IsWake() const { return isWake; }

private:
    enum Slot { kSplashDamage, kBonusPerHeat, kSpeedBonus };

    void DeInit() override;
    void LoadBullet(BulletGo& bulletGo, DiceGo& die) override;
    // Wakes every Solar die on the board, or puts them to sleep.
    void CheckWake() const;
    void SetIsWake(bool value);
    void HideBlaze();

    bool isWake = false;
    bool isNotFirst = false;
    Lease<VirusGo> lastEnemy;
    // Shots at that target so far.
    int numBullet = 0;
    Lease<ExpressionEffect> morphEffect;
    Lease<ExpressionEffect> morphEffectBg;
};
