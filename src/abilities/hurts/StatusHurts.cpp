/*
 * Turns a bullet's hit into a buff on the virus. Most go through one of two helpers: InflictOnce
 * adds a buff that the virus lacks, and InflictByChance also needs a living virus and a lucky
 * roll, and reports whether it succeeded. Ice bypasses both, because its slowing must add up.
 */
#include "abilities/hurts/StatusHurts.h"

#include "abilities/AbilitySound.h"
#include "abilities/buffs/AfflictionBuffs.h"
#include "abilities/buffs/MovementBuffs.h"
#include "abilities/effects/Effects.h"
#include "battle/lane/VirusGo.h"
#include "battle/shots/BulletGo.h"
#include "engine/core/Random.h"

namespace {

// The arguments are taken by reference because some callers pass the shooting fighter, which must
// not be copied on the way.
template <class Buff>
void InflictOnce(VirusGo& virus, auto&&... numbers) {
    if (!virus.HasBuff<Buff>()) MonsterBuff::Inflict<Buff>(virus, numbers...);
}

// No roll is made for a virus that has the buff already.
template <class Buff>
bool InflictByChance(VirusGo& virus, float chance, auto... numbers) {
    // With a chance of 0.3, a roll of 0.2 inflicts the buff and a roll of 0.3 does not.
    if (virus.HP <= 0 || virus.HasBuff<Buff>() || Random::Value() >= chance) return false;
    MonsterBuff::Inflict<Buff>(virus, numbers...);
    return true;
}

}  // namespace

void HurtIce::Hurt(BulletGo& bulletGo, VirusGo& virusGo) {
    MonsterBuffIce::Chill(virusGo, ice);
    HitEffectHelper::ShowCheckInterval<Effect_IV_Ice>(&virusGo);
    PlayAbilitySound(*bulletGo.host, "Potions/skill/ImpactIce", AudioPlayType::Single);
}

void HurtPoison::Init(int damage, float critChance) {
    damagePoison = damage;
    crtPr = critChance;
}

void HurtPoison::Hurt(BulletGo& bulletGo, VirusGo& virusGo) {
    InflictOnce<MonsterBuffPoison>(virusGo, damagePoison, crtPr, *bulletGo.host);
    // The effect does not depend on the buff: it is asked for even when the virus was poisoned
    // already.
    HitEffectHelper::ShowCheckInterval<Effect_IV_Poison>(&virusGo);
}

void HurtLock::Init(float chance, float seconds) {
    pausePr = chance;
    pauseTime = seconds;
}

void HurtLock::Hurt(BulletGo& bulletGo, VirusGo& virusGo) {
    // The sound marks a success, so a failed roll or a virus already paused ends the hit silently.
    if (!InflictByChance<MonsterBuffPause>(virusGo, pausePr, pauseTime)) return;
    PlayAbilitySound(*bulletGo.host, "Potions/skill/ImpactLock", AudioPlayType::Single);
}

void HurtCrack::Hurt(BulletGo&, VirusGo& virusGo) {
    InflictOnce<MonsterBuffCrack>(virusGo, crack);
}

void HurtAbsorb::Init(int amount, float interval) {
    sp = amount;
    cdTime = interval;
}

void HurtAbsorb::Hurt(BulletGo& bulletGo, VirusGo& virusGo) {
    InflictOnce<MonsterBuffAbsorb>(virusGo, sp, cdTime, *bulletGo.host);
}

void HurtInfect::Init(int damage, float seconds, float critChance) {
    damageInfect = damage;
    infectTime = seconds;
    crtPr = critChance;
}

void HurtInfect::Hurt(BulletGo& bulletGo, VirusGo& virusGo) {
    InflictOnce<MonsterBuffInfect>(virusGo, damageInfect, infectTime, crtPr, *bulletGo.host);
}

void HurtTeleport::Hurt(BulletGo& bulletGo, VirusGo& virusGo) {
    if (!InflictByChance<MonsterBuffTransport>(virusGo, teleportPr)) return;
    PlayAbilitySound(*bulletGo.host, "Potions/skill/ImpackTeleport");
}
