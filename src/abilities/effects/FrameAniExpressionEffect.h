#pragma once

#include "abilities/effects/EffectAnimation.h"
#include "abilities/effects/ExpressionEffect.h"

// An effect that is one animation, and is over when that has played.
class FrameAniExpressionEffect : public ExpressionEffect {
public:
    // The animation on the effect's node or below it.
    EffectAnimation& GetFrameAnimation();

    virtual bool IsAutoRecycleOnAniFinish() const { return true; }

    void OnCreated() override;

private:
    Ref<EffectAnimation> frameAnimation;
};

// An animated effect that stays, in its last pose or going round, until its owner returns it.
class HeldFrameAniEffect : public FrameAniExpressionEffect {
public:
    bool IsAutoRecycleOnAniFinish() const override { return false; }
};
