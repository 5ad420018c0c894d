/*
 * Carries a pooled bullet from its setup through its flight to its hits and back to the pool.
 * `SetBulletInfo` must come first, then the hurts are added, and `StartMove` launches it. From
 * then on the battle's update event moves it until `Arrive` deals the hits. A target that is
 * recycled first clears `targetVirus`, and the next update gives the bullet back. `OnRecycle`
 * undoes the subscriptions, so each setup has to be matched by one recycling.
 */
#include "battle/shots/BulletGo.h"

#include "abilities/effects/Effects.h"
#include "abilities/hurts/IHurt.h"
#include "app/config/GameConfig.h"
#include "app/config/Global.h"
#include "app/sound/SoundManager.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/VirusGo.h"
#include "battle/shots/BulletLook.h"
#include "engine/draw/Image.h"
#include "framework/collections/ListExtension.h"
#include "framework/events/EventManager.h"

namespace {

// Empty for a kind that has only the sound of every hit.
std::string_view ImpactSoundOf(DiceEnum kind) {
    switch (kind) {
        case DiceEnum::DICE_FIRE:
        case DiceEnum::DICE_FLAME: return "Potions/skill/ImpactFire";
        case DiceEnum::DICE_ELECT:
        case DiceEnum::DICE_REMODELED_ELECT: return "Potions/skill/ImpactElectric";
        case DiceEnum::DICE_POISON: return "Potions/skill/ImpactPoison";
        case DiceEnum::DICE_CRACK: return "Potions/skill/ImpackCrack";
        default: return {};
    }
}

void PlayImpact(std::string_view clip) {
    if (!clip.empty()) SoundManager::GetAudioCell(clip).SetAudioPlayType(AudioPlayType::Single).Play();
}

}  // namespace

void BulletGo::Wear(const BulletLook& look) {
    picture->sprite = look.sprite;
    color = look.color;
    if (trail) trail->color = look.color;
}

void BulletGo::SetBulletInfo(Fighter& owner, DiceEnum kind, VirusGo& target) {
    host = owner;
    diceEnum = kind;
    hurts.clear();
    targetVirus = target;
    // The bullet is live but stands still until `StartMove`, and meanwhile it already reacts to
    // the loss of its target.
    canMove = false;
    isShoting = true;
    EventManager::AddEvent(EventID::ON_BATTLE_UPDATE, this, &BulletGo::OnUpdate);
    EventManager::AddEvent(EventID::VIRUSGO_RECYCLE, this, &BulletGo::OnVirusGoRecycle);
}

void BulletGo::StartMove() {
    // The target may have gone between setup and launch. The next update then returns the bullet.
    if (!targetVirus) return;
    canMove = true;
    startPosInWorld = node.WorldPosition();
    currentFlyTime = 0;
    const Vec2 way = targetVirus->node.WorldPosition() - startPosInWorld;
    moveDuration = glm::length(way) / GameConfig::Data().bulletMoveSpeed;
    // The picture points up, so the angle is measured from the y axis: a target straight to the
    // right gives -90 degrees.
    node.SetRotation(std::atan2(-way.x, way.y) / kRadiansPerDegree);
}

void BulletGo::OnUpdate() {
    if (!isShoting) return;
    if (!targetVirus) return ReturnToPool();
    if (!canMove) return;

    currentFlyTime += Global::deltaTime;
    const bool hasArrived = currentFlyTime >= moveDuration;
    // Testing for arrival first also keeps a `moveDuration` of zero out of the division.
    const float share = hasArrived ? 1 : currentFlyTime / moveDuration;
    // Aims at where the virus is now, so the bullet follows a moving target and still lands on
    // time, its speed varying instead of its duration.
    node.SetWorldPosition(glm::mix(startPosInWorld, targetVirus->node.WorldPosition(), share));
    if (hasArrived) Arrive(*targetVirus);
}

void BulletGo::Arrive(VirusGo& target) {
    OnWillHurt();
    PlayHitSound();
    // Cleared before the hits, so that an update during them cannot make the bullet arrive a
    // second time.
    isShoting = false;
    // A hit may do away with the target, and even with this bullet and its list.
    for (size_t i = 0; i < hurts.size() && target.HP > 0; ++i) hurts[i]->Hurt(*this, target);
    // A hit may already have sent the bullet back, and it must not be returned twice.
    if (!isRecycled) ReturnToPool();
}

void BulletGo::OnVirusGoRecycle(VirusGo& virus) {
    // The event tells of any virus on either lane, so the others are filtered out.
    if (targetVirus != &virus) return;
    // The bullet is not returned here, as this may run in the middle of `Arrive`. `OnUpdate` or
    // `Arrive` does that afterwards.
    targetVirus = nullptr;
    auto& fizzle = ExpressionModule::ShowAt<Effect_IO_DeInit_Bullet>(BattleModule::EffectRoot(), node.WorldPosition());
    fizzle.img->color = color;
}

void BulletGo::PlayHitSound() const {
    // Only the hits of the player's own side are heard.
    if (!host->isMe) return;
    PlayImpact("Potions/potion_base_hit");
    PlayImpact(ImpactSoundOf(diceEnum));
}

void BulletGo::OnRecycle() {
    isShoting = false;
    targetVirus = nullptr;
    EventManager::RemoveEvent(EventID::ON_BATTLE_UPDATE, this, &BulletGo::OnUpdate);
    EventManager::RemoveEvent(EventID::VIRUSGO_RECYCLE, this, &BulletGo::OnVirusGoRecycle);
    while (!hurts.empty()) RemoveLast(hurts)->ReturnToPool();
    MonoRecycleItem::OnRecycle();
}
