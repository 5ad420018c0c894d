#pragma once

#include "battle/bosses/BossGo.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

class MagicFieldGo;

// The Magician has three tricks, which he plays in turn: a meteor that destroys a die, a wave that rids him of his
// afflictions and his lane of its traps, and a cure.
class MagicianBoss : public BossGo {
public:
    // The edge of the cleansing wave.
    Ref<CircleCollider> detector;
    // The next trick. It outlasts a rest in the pool.
    size_t skillIdx = 0;

    void OnActivated() override;
    void OnDeactivated() override;

    // The wave has reached a field.
    void DidTrigeMagicFieldGo(MagicFieldGo& other) const;

private:
    void ReleaseSkill();
    void Meteorite();
    void CleanUp();
    void EndWave();
    void Recovery();

    Tween wave;
};

// Sits on the Magician's detector, and tells him of the fields that it meets.
class MagicianBossDetector : public Component, public TriggerHandler {
public:
    Ref<MagicianBoss> boss;

    void OnTriggerEnter(Collider& other) override;
};
