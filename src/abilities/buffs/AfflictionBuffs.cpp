/*
 * Gives a virus lasting ills: timed damage, a higher damage intake, timed SP for the shooter, or a
 * cloud at its death. Init joins the virus's list through the base and then stores the numbers;
 * OnBuffStart follows as a second step, so timers and pictures can rely on them. DeInit goes the
 * other way: a buff first gives up its own pictures, then the base stops the timer, leaves the
 * list and forgets the virus.
 */
#include "abilities/buffs/AfflictionBuffs.h"

#include "abilities/effects/Effects.h"
#include "abilities/fields/MagicFieldManager.h"
#include "app/timers/TimerManager.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/VirusGo.h"

namespace {

// In seconds. It serves both as the delay before the first tick and as the gap between ticks, so
// the poison does no damage at the moment it is inflicted.
constexpr float kPoisonInterval = 1;

}  // namespace

void MonsterBuffPoison::Init(VirusGo& virus, int damage, float critChance, Fighter& shooter) {
    MonsterBuff::Init(virus);
    damagePoison = damage;
    crtPr = critChance;
    host = shooter;
}

void MonsterBuffPoison::OnBuffStart() {
    StartTimer("MonsterBuffPoison", {this, &MonsterBuffPoison::Tick}, kPoisonInterval, kPoisonInterval,
               TimerManager::kEndless);
    effect = ExpressionModule::ShowOn<Effect_BV_Poison>(*virusGo->effectNode);
    effectBg = ExpressionModule::ShowOn<Effect_BV_Poison1>(*virusGo->effectNode);
}

void MonsterBuffPoison::Tick() {
    if (!BattleModule::IsPaused()) virusGo->Hurt(damagePoison, DiceEnum::DICE_POISON, *host, crtPr);
}

void MonsterBuffPoison::DeInit() {
    effect.ReturnToPool();
    effectBg.ReturnToPool();
    MonsterBuff::DeInit();
}

void MonsterBuffCrack::Init(VirusGo& virus, float extraDamage) {
    MonsterBuff::Init(virus);
    crack = extraDamage;
}

void MonsterBuffCrack::OnBuffStart() {
    effect = ExpressionModule::ShowOn<Effect_BV_Crack>(*virusGo->effectNode);
}

void MonsterBuffCrack::DeInit() {
    effect.ReturnToPool();
    MonsterBuff::DeInit();
}

// The picture is shown here and not in OnBuffStart because only here is the shooter at hand as a
// parameter. For a shooter who is not the local player the lease stays empty, which is why Drain
// tests it.
void MonsterBuffAbsorb::Init(VirusGo& virus, int amount, float interval, Fighter& shooter) {
    MonsterBuff::Init(virus);
    sp = amount;
    cdTime = interval;
    host = shooter;
    if (shooter.isMe) effect = ExpressionModule::ShowOn<Effect_BV_Absorb>(*virus.effectNode);
}

void MonsterBuffAbsorb::OnBuffStart() {
    StartTimer("MonsterBuffAbsorb", {this, &MonsterBuffAbsorb::Drain}, 0, cdTime, TimerManager::kEndless);
}

// The timer keeps firing during a pause, so the payment is dropped here rather than put off.
void MonsterBuffAbsorb::Drain() {
    if (BattleModule::IsPaused()) return;
    host->UpdateSPBalance(sp);
    if (effect) effect->ShowOccludeAni(sp);
}

void MonsterBuffAbsorb::DeInit() {
    effect.ReturnToPool();
    MonsterBuff::DeInit();
}

void MonsterBuffInfect::Init(VirusGo& virus, int damage, float seconds, float critChance, Fighter& shooter) {
    MonsterBuff::Init(virus);
    damageInfect = damage;
    infectTime = seconds;
    crtPr = critChance;
    fighter = shooter;
}

void MonsterBuffInfect::OnBuffStart() {
    effect = ExpressionModule::ShowOn<Effect_BV_Inflect>(*virusGo->effectNode);
}

// The cloud has to come first: it needs the virus's position, and the base DeInit clears virusGo.
void MonsterBuffInfect::DeInit() {
    // A Magician sheds his buffs while he lives, when his reason of death is still that of an earlier life.
    if (virusGo && virusGo->willRecycle && virusGo->deathReason == VirusGo::DeathReasonEnum::ATTACK) ReleaseCloud();
    effect.ReturnToPool();
    MonsterBuff::DeInit();
}

void MonsterBuffInfect::ReleaseCloud() {
    MagicFieldManager::instance
        ->CreateMagicFieldGoInfect(*fighter, DiceEnum::DICE_INFECT, virusGo->node.WorldPosition(), infectTime)
        .Bind<MagicFieldInfect>(damageInfect, crtPr);
}
