/*
 * A beam is drawn from a fixed point to a moving node, and viruses that the node touches are hurt.
 * MagicFieldGoLaser moves laserTransf along the path and redraws the line at each tween update;
 * the end of the path returns the field to its pool. MagicFieldLaser switches the hurt colliders
 * on at setup and strikes on entry.
 */
#include "abilities/fields/kinds/LaserField.h"

#include <utility>

#include "abilities/effects/Effects.h"
#include "battle/lane/VirusGo.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"

void MagicFieldGoLaser::Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds, Vec2 fromPosInWorld,
                             std::vector<Vec2> path) {
    MagicFieldGo::Init(owner, kind, targetPos, seconds);
    effect = ExpressionModule::ShowOn<Effect_IV_Laser>(node);
    const auto drawBeam = [this, fromPosInWorld] {
        if (effect) effect->SetLine(fromPosInWorld, laserTransf->WorldPosition());
    };
    // The path's first point is read before the path is moved into the tween, and at() throws if
    // the path is empty. The first drawBeam gives the beam its line without waiting for an update.
    laserTransf->SetWorldPosition(path.at(0));
    drawBeam();
    Tweens::MoveAlong(*laserTransf, std::move(path), seconds)
        .SetEase(Ease::Linear)
        .OnUpdate({this, drawBeam})
        .OnComplete({this, &MagicFieldGoLaser::ReturnToPool});
}

// Listeners are told first, while the field still has its beam and its base state. The tween is
// killed because it would otherwise go on moving the node of a returned field.
void MagicFieldGoLaser::DeInit() {
    EventManager::InvokeEvent<MagicFieldGoLaser&>(EventID::MAGICFIELDGO_LASER_RECYCLE, *this);
    Tweens::Kill(*laserTransf);
    effect.ReturnToPool();
    MagicFieldGo::DeInit();
}

void MagicFieldLaser::Init(MagicFieldGo& fieldGo, int damage, float critChance) {
    MagicFieldBase::Init(&fieldGo);
    damageLaser = damage;
    crtPr = critChance;
}

void MagicFieldLaser::OnSetup() {
    magicFieldGo->SetHurtColliders(true);
}

void MagicFieldLaser::OnEnterHurtTrigger(VirusGo& virus) {
    // A virus without hit points can still meet the beam, and is passed over.
    if (virus.HP > 0) Strike(virus, damageLaser, crtPr);
}
