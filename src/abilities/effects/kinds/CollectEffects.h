#pragma once

#include "abilities/effects/ExpressionEffect.h"

class ParticleTarget;

// In the lobby, a handful of winnings that scatter and then fly to their counter.
class Effect_UI_Collect : public ExpressionEffect {
public:
    // The counter before, and what is added.
    int oldNum = 0;
    int num = 0;
    Ref<Node> targetTransf;
    Ref<ParticleTarget> particleTarget;
    Action<> didReachTargetCallback;

    // Show the effect afterwards. The callback runs when the first piece arrives.
    void Init(int oldCount, int count, Node& target, Action<> onReachTarget);
    virtual void DidReachTarget(ParticleTarget& item);
};

SIMPLE_EFFECT(Effect_UI_Collect_BoxPiece, Effect_UI_Collect);
SIMPLE_EFFECT(Effect_UI_Collect_Grail, Effect_UI_Collect);
