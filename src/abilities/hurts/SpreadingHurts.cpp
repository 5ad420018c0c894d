/*
 * Damages the viruses around the bullet's target. The two splashes share one helper, which strikes
 * what LaneWalk::Within finds. The two lightnings ask LaneWalk::Nearest for neighbours, add the
 * target themselves, deal all the damage and only then draw the chain through the survivors.
 */
#include "abilities/hurts/SpreadingHurts.h"

#include <cmath>
#include <ranges>

#include "abilities/effects/Effects.h"
#include "abilities/hurts/LaneWalk.h"
#include "app/config/GameConfig.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/VirusGo.h"
#include "battle/shots/BulletGo.h"

namespace {

// The target gets nothing here, since Within leaves it out. The list is complete before the first
// blow, so a change to the lane during Hurt cannot upset the walk.
void Splash(const BulletGo& bulletGo, const VirusGo& target, const BigInt& damage, float radius, float crtPr) {
    Fighter& host = *bulletGo.host;
    for (VirusGo* virus : LaneWalk::Within(host.Lane(), target, radius)) {
        virus->Hurt(damage, bulletGo.diceEnum, host, crtPr);
    }
}

// Draws the lightning through those who have survived it.
template <class Lightning>
void ShowChain(VirusGo& target, std::vector<VirusGo*>& chain) {
    // This runs after the damage, so the lightning skips the dead, the target included. With
    // nobody left, nothing is drawn.
    std::erase_if(chain, [](const VirusGo* virus) { return virus->HP <= 0; });
    if (chain.empty()) return;
    auto* lightning =
        HitEffectHelper::ShowCheckInterval<Lightning>(&target, BattleModule::EffectRoot(), target.node.WorldPosition());
    if (lightning) lightning->Show(chain);
}

}  // namespace

void HurtFire::Init(int damage, float reach, float critChance) {
    bomb = damage;
    bombRadius = reach;
    crtPr = critChance;
}

void HurtFire::Hurt(BulletGo& bulletGo, VirusGo& virusGo) {
    // The effect depends on the kind of dice that shot. A bullet of a third kind still splashes,
    // but shows neither.
    if (bulletGo.diceEnum == DiceEnum::DICE_FLAME) HitEffectHelper::ShowCheckInterval<Effect_IV_Flame>(&virusGo);
    if (bulletGo.diceEnum == DiceEnum::DICE_FIRE) HitEffectHelper::ShowCheckInterval<Effect_IV_Fire>(&virusGo);
    Splash(bulletGo, virusGo, bomb, bombRadius, crtPr);
}

void HurtSolar::Init(const BigInt& damage, float reach, float critChance) {
    damageSolar = damage;
    radius = reach;
    crtPr = critChance;
}

void HurtSolar::Hurt(BulletGo& bulletGo, VirusGo& virusGo) {
    Splash(bulletGo, virusGo, damageSolar, radius, crtPr);
    if (auto* ring = HitEffectHelper::ShowCheckInterval<Effect_IV_Solar>(&virusGo)) ring->SetRadius(radius);
}

void HurtElect::Init(int damage, float critChance) {
    elect = damage;
    crtPr = critChance;
}

void HurtElect::Hurt(BulletGo& bulletGo, VirusGo& virusGo) {
    Fighter& host = *bulletGo.host;
    if (host.Lane().empty()) return;

    constexpr auto& shares = GameConfig::Skill_Elect_TargetScales;
    // One share belongs to the target, so three shares ask for two neighbours.
    std::vector<VirusGo*> targets = LaneWalk::Nearest(host.Lane(), virusGo, static_cast<int>(shares.size()) - 1);
    targets.insert(targets.begin(), &virusGo);
    // The farthest virus is struck first and the target, at index 0 with the first share, last.
    // With fewer neighbours than shares, the later shares go unused, so the index stays in range.
    for (size_t leap = targets.size(); leap-- > 0;) {
        // A share of 0.5 of 15 gives 7.
        const int damage = FloorToInt(shares[leap] * static_cast<float>(elect));
        targets[leap]->Hurt(damage, DiceEnum::DICE_ELECT, host, crtPr);
    }
    ShowChain<Effect_IV_Electric>(virusGo, targets);
}

void HurtRemodeledElect::Init(int damage, int chainLength, float critChance) {
    damageElect = damage;
    num = chainLength;
    crtPr = critChance;
}

void HurtRemodeledElect::Hurt(BulletGo& bulletGo, VirusGo& virusGo) {
    Fighter& host = *bulletGo.host;
    std::vector<VirusGo*> targets = LaneWalk::Nearest(host.Lane(), virusGo, num - 1);
    // Added at the end, the target is struck first by the reversed loop, and then the neighbours
    // from the farthest to the nearest.
    targets.push_back(&virusGo);
    for (VirusGo* virus : targets | std::views::reverse) virus->Hurt(damageElect, bulletGo.diceEnum, host, crtPr);
    ShowChain<Effect_IV_ElectricModified>(virusGo, targets);
}
