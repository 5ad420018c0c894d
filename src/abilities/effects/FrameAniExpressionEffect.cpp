/*
 * Finds an effect's animation, remembers it, and lets its end return the effect to the pool.
 */
#include "abilities/effects/FrameAniExpressionEffect.h"

EffectAnimation& FrameAniExpressionEffect::GetFrameAnimation() {
    if (!frameAnimation) frameAnimation = node.GetInChildren<EffectAnimation>();
    if (!frameAnimation) throw NullReferenceError(node.name + ", component <FrameAnimation> not find");
    return *frameAnimation;
}

// Hooked up once, at creation, so it serves later showings too.
void FrameAniExpressionEffect::OnCreated() {
    if (IsAutoRecycleOnAniFinish()) GetFrameAnimation().SetOnAniFinish(Ending());
}
