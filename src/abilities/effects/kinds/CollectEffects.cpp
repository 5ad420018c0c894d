/*
 * Sends a particle system to a target node and passes the ParticleTarget's report of the first
 * arrival on to the caller's callback.
 */
#include "abilities/effects/kinds/CollectEffects.h"

#include "abilities/effects/ParticleTarget.h"

void Effect_UI_Collect::Init(int oldCount, int count, Node& target, Action<> onReachTarget) {
    oldNum = oldCount;
    num = count;
    targetTransf = target;
    didReachTargetCallback = std::move(onReachTarget);

    particleTarget->Init(target);
    particleTarget->listener = {this, &Effect_UI_Collect::DidReachTarget};
    particleTarget->particleSys->Play();
}

void Effect_UI_Collect::DidReachTarget(ParticleTarget&) {
    didReachTargetCallback();
}
