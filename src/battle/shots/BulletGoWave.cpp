/*
 * Adds a spin and a swelling to the ordinary flight, as two tweens that run beside the movement
 * and end with the recycling.
 */
#include "battle/shots/BulletGoWave.h"

#include "abilities/effects/Effects.h"
#include "abilities/effects/HitEffectHelper.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kWaveFullScale = 6;
constexpr float kWaveGrowthSeconds = 1;
constexpr float kWaveTurnSeconds = 1;

}  // namespace

void BulletGoWave::StartScale() {
    // A running spin marks the flight as already started.
    if (tRotate) return;
    const float angle = Random::Cosmetic().Range(0.0f, 360.0f);
    node.SetScale(1).SetRotation(angle);
    // A full turn at even speed ends at the angle it began with, so the endless loop shows no
    // jerk.
    tRotate = Tweens::Rotate(node, angle + 360, kWaveTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::kEndless);
    t = Tweens::Scale(node, kWaveFullScale, kWaveGrowthSeconds);
}

void BulletGoWave::OnRecycle() {
    // Stopped before the bullet is pooled, or the tweens would go on turning and scaling a node
    // that is in use again.
    t.Kill();
    tRotate.Kill();
    BulletGo::OnRecycle();
}

void BulletGoWave::OnWillHurt() {
    HitEffectHelper::Show<Effect_IV_Wave>(targetVirus);
}
