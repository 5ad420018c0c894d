#pragma once

#include "abilities/effects/FrameAniExpressionEffect.h"

// What lies on the lane for a while: the pictures of the magic fields.

SIMPLE_EFFECT(Effect_P_Infect, FrameAniExpressionEffect);
SIMPLE_EFFECT(Effect_P_Shield, HeldFrameAniEffect);

// A mine that waits for a virus.
class Effect_P_Landmine : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_P_Landmine);

    // The common mine and the special one.
    Ref<Node> zd1_sm;
    Ref<Node> zd2_sm;

    void SetSpecial(bool isSpecial);

    void OnRecycle() override;
};

// Quicksand.
class Effect_P_Sand : public HeldFrameAniEffect {
public:
    EFFECT_NAME(Effect_P_Sand);

    void ShowEnd() { ReturnToPool(); }
};

// Thorns that shoot up and then pulse.
class Effect_P_Thorn : public ExpressionEffect {
public:
    EFFECT_NAME(Effect_P_Thorn);

    Ref<EffectAnimation> frameAnimationNormal;
    Ref<EffectAnimation> frameAnimationScale;

    void OnStarted() override;
    void OnShow() override;
    void OnRecycle() override;

private:
    void StartPulsing();
};
