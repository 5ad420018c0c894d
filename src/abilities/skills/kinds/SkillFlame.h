#pragma once

#include "abilities/skills/SkillBase.h"

class ExpressionEffect;

// Shoots hard and splashes, but loses some of its attack each time all its pips have fired, until it is burnt out for
// good. The die applies the loss.
class SkillFlame : public SkillBase {
public:
    static constexpr float SclDownTotalRule = 1;
    static constexpr float BombRadius = 0.4f;

    float sclDown = 0;
    float bombScl = 0;
    // The share of the attack lost so far.
    float sclDownTotal = 0;
    bool isFlaming = false;

    void Init(DiceGo& die) override;
    void RefreshData() override;
    void RunOnNormal(DiceGo& die) override;

private:
    enum Slot { kLossPerVolley, kSplashShare };

    void DeInit() override;
    void LoadBullet(BulletGo& bulletGo, DiceGo& die) override;
    void BurnDown();
    void SetFlaming(bool value);
    void RefreshBaseSprite() const;
    void RefreshEffect();
    void DeInitEffect();

    // Shots since the last loss.
    int sclDownCountInWave = 0;
    Lease<ExpressionEffect> effect;
};
