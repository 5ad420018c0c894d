/*
 * Seals dice of the defender, two at a time, every ten seconds. The boss pauses for the cast even
 * if no unsealed die is left, but then shows no effect.
 */
#include "battle/bosses/SilentBoss.h"

#include "abilities/effects/Effects.h"
#include "battle/board/DiceDragMoveImage.h"
#include "battle/board/DiceGo.h"
#include "battle/lane/VirusGo.h"
#include "framework/collections/ListExtension.h"

namespace {

constexpr float kSilenceInterval = 10;
constexpr int kDiceSilenced = 2;

}  // namespace

void SilentBoss::OnActivated() {
    CastEvery(kSilenceInterval, {this, &SilentBoss::SlientDice});
}

void SilentBoss::SlientDice() {
    BeginCast();
    std::vector<DiceGo*> unsealed = DefendingDice();
    // Sealed dice are taken out before the draw, so that a cast is not spent on them again.
    std::erase_if(unsealed, [](const DiceGo* dice) { return dice->isSlient; });
    if (unsealed.empty()) return;

    for (DiceGo* dice : GetRandomItem(unsealed, kDiceSilenced)) {
        DiceDragMoveImage::Release(*dice);
        dice->Slient();
    }
    ExpressionModule::ShowOn<Effect_BS_Silence_Start>(*owner->effectNode);
}
