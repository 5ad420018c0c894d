/*
 * Chooses the picture that a bullet shows on its target just before `Arrive` deals the hits. At
 * that moment the target is still set, so it can be used without a test.
 */
#include "battle/shots/BulletGoNormal.h"

#include "abilities/buffs/MovementBuffs.h"
#include "abilities/effects/Effects.h"
#include "abilities/effects/HitEffectHelper.h"
#include "battle/lane/VirusGo.h"

namespace {

bool ShowsPlainFlash(DiceEnum kind, const VirusGo& target) {
    switch (kind) {
        // These kinds get no plain flash from this bullet.
        case DiceEnum::DICE_FIRE:
        case DiceEnum::DICE_ELECT:
        case DiceEnum::DICE_POISON:
        case DiceEnum::DICE_ICE:
        case DiceEnum::DICE_ARROW:
        case DiceEnum::DICE_REMODELED_ELECT:
        case DiceEnum::DICE_WAVE:
        case DiceEnum::DICE_SOLAR:
        case DiceEnum::DICE_FLAME: return false;
        case DiceEnum::DICE_TELEPORT: {
            const auto* transport = target.GetBuff<MonsterBuffTransport>();
            // Flashes if the virus has no transport buff, or has one that is not moving it at the
            // moment.
            return !transport || !transport->IsTransporting();
        }
        default: return true;
    }
}

}  // namespace

void BulletGoNormal::OnWillHurt() {
    // Energy is settled before `ShowsPlainFlash`, whose default would give it the plain flash.
    if (diceEnum == DiceEnum::DICE_ENERGY) {
        HitEffectHelper::ShowCheckInterval<Effect_IV_Energy>(targetVirus);
    } else if (ShowsPlainFlash(diceEnum, *targetVirus)) {
        HitEffectHelper::ShowCheckInterval<Effect_IV_HitNormal>(targetVirus);
    }
}

void BulletGoArrow::OnWillHurt() {
    HitEffectHelper::Show<Effect_IV_Arrow>(targetVirus);
}
