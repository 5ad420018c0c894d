/*
 * Builds up heat while the die keeps shooting at one target, and LoadBullet turns it into damage,
 * with a splash on top while awake. Waking is settled for all Solar dice of the fighter together:
 * a die's first refresh and its leaving run CheckWake, which counts them and sets each one.
 */
#include "abilities/skills/kinds/SkillSolar.h"

#include <algorithm>

#include "abilities/effects/Effects.h"
#include "abilities/hurts/DirectHurts.h"
#include "abilities/hurts/SpreadingHurts.h"
#include "app/config/GameConfig.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/VirusGo.h"

namespace {

constexpr int kShotsPerHeat = 2;
// Each degree of heat widens the splash by a share, up to a limit. The damage has no limit.
constexpr float kWideningPerHeat = 0.1f;
constexpr int kWidestHeat = 10;

}  // namespace

void SkillSolar::RefreshData() {
    damageSolar = WholeParam(kSplashDamage);
    atkScl = Param(kBonusPerHeat);
    atkSpdScl = Param(kSpeedBonus);
    if (isNotFirst) return diceGo->RefreshShotInterval();
    CheckWake();
    isNotFirst = true;
}

void SkillSolar::DeInit() {
    CheckWake();
    isWake = false;
    isNotFirst = false;
    diceGo->isSolarOrLunarWake = false;
    // The shot count needs no reset here: with no last target, the next shot at a virus starts it
    // from 0.
    lastEnemy = nullptr;
    HideBlaze();
}

void SkillSolar::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    if (lastEnemy.Get() != die.enermy.Get()) {
        lastEnemy = die.enermy.Get();
        numBullet = 0;
    }
    // Shots 1 and 2 have heat 0, shots 3 and 4 heat 1. With an atkScl of 0.2, shot 5 has heat 2
    // and a factor of 1.4.
    const int heat = numBullet++ / kShotsPerHeat;
    const float factor = atkScl * static_cast<float>(heat) + 1;
    if (isWake) {
        // Heat 5 widens the radius from 0.6 to 0.9, and from heat 10 on it stays at 1.2.
        const float radius = (static_cast<float>(std::min(heat, kWidestHeat)) * kWideningPerHeat + 1) * DamageRadius;
        AddHurt<HurtSolar>(bulletGo, damageSolar * factor, radius, die.attackCrtPr);
    }
    // SkillBase::LoadBullet is not called, so the bullet's death and its normal hurt, raised by
    // the heat, are set up here.
    ConfigBulletGoDeath(bulletGo, die);
    AddHurt<HurtNormal>(bulletGo, FloorToInt(factor * static_cast<float>(ScaledAttack())), die.attackCrtPr);
}

void SkillSolar::CheckWake() const {
    const bool isAwake = GameConfig::solarMorphNeedNum().Contains(Host().DiceCountInFighter(diceGo->diceEnum));
    for (DiceGo* die : Host().diceGos) {
        if (auto* sun = die->skill->As<SkillSolar>()) sun->SetIsWake(isAwake);
    }
}

void SkillSolar::SetIsWake(bool value) {
    if (isNotFirst && isWake == value) return;
    isWake = value;
    diceGo->isSolarOrLunarWake = value;
    ShowBody(value ? 1 : 2);
    HideBlaze();
    if (value) {
        morphEffect = ExpressionModule::ShowOn<Effect_MR_Solar>(*diceGo->effectNodeAvatar);
        morphEffectBg = ExpressionModule::ShowOn<Effect_MR_Solar1>(*diceGo->effectNodeBg);
    }
    diceGo->RefreshShotInterval();
}

void SkillSolar::HideBlaze() {
    morphEffect.ReturnToPool();
    morphEffectBg.ReturnToPool();
}
