/*
 * Three ways for a bullet to hurt the virus it hits: a fixed amount, a chance of instant death,
 * and a share of the hit points left. Each acts through the virus and then adds what effects and
 * sounds it has. The bullet supplies the die's kind and the host.
 */
#include "abilities/hurts/DirectHurts.h"

#include "abilities/AbilitySound.h"
#include "abilities/effects/Effects.h"
#include "battle/core/BattleModule.h"
#include "battle/lane/VirusGo.h"
#include "battle/shots/BulletGo.h"

namespace {

// In canvas units. The sword comes down from above the point of impact.
constexpr float kSwordLift = 100;

void ShowSwordStrike(Vec2 impact) {
    auto& sword = ExpressionModule::PopEffect<Effect_IV_Holysword>();
    sword.SetIsDivineSword(false);
    sword.ShowInWorldPos(BattleModule::EffectRoot(), impact);
    // The lift is added to the position that ShowInWorldPos has just set, so it must come second.
    sword.node.SetLocalPosition(sword.node.LocalPosition() + Vec2{0, kSwordLift});
}

}  // namespace

void HurtNormal::Init(int amount, float critChance) {
    damage = amount;
    crtPr = critChance;
}

void HurtNormal::Hurt(BulletGo& bulletGo, VirusGo& virusGo) {
    virusGo.Hurt(damage, bulletGo.diceEnum, *bulletGo.host, crtPr);
}

void HurtDeath::Hurt(BulletGo& bulletGo, VirusGo& virusGo) {
    // The place is noted beforehand, because a virus that dies may no longer be there to ask.
    const Vec2 lastSeen = virusGo.node.WorldPosition();
    // If the chance fails, there is neither effect nor sound.
    if (!virusGo.HurtOnDeath(deathPr)) return;
    ExpressionModule::ShowAt<Effect_IV_Death>(BattleModule::EffectRoot(), lastSeen);
    PlayAbilitySound(*bulletGo.host, "Potions/skill/ImpackDeath", AudioPlayType::Single);
}

void HurtPercent::Init(float share, float critChance) {
    scale = share;
    crtPr = critChance;
}

void HurtPercent::Hurt(BulletGo& bulletGo, VirusGo& virusGo) {
    // A share of 0.1 on a virus with 500 hit points left asks for 50.
    virusGo.Hurt(virusGo.HP * scale, bulletGo.diceEnum, *bulletGo.host, crtPr);
    if (bulletGo.diceEnum != DiceEnum::DICE_HOLY_SWORD) return;
    // The bullet's position is used, as the virus may be gone after the hurt.
    ShowSwordStrike(bulletGo.node.WorldPosition());
    PlayAbilitySound(*bulletGo.host, "Potions/skill/ImpactSword", AudioPlayType::Single);
}
