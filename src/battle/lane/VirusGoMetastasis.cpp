/*
 * Plays an entrance of portal, growth and flash on one timeline, and keeps it in sequenceGen so
 * that the virus stands still meanwhile.
 */
#include "battle/lane/VirusGoMetastasis.h"

#include "abilities/effects/Effects.h"
#include "battle/core/BattleModule.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kEmergeTime = 0.4f;
// Falls inside the growth, which runs from 0.4 to 0.8 seconds.
constexpr float kArrivalFlashTime = 0.5f;

}  // namespace

void VirusGoMetastasis::ShowGenAnim() {
    const Vec2 place = node.SetScale(0).WorldPosition();
    const auto flash = [place] { ExpressionModule::ShowAt<Effect_IV_Teleport_END>(BattleModule::EffectRoot(), place); };
    ExpressionModule::ShowAt<Effect_ID_Metastasis>(BattleModule::EffectRootBg(), place);
    sequenceGen = Tweens::MakeSequence(*this)
                      .Insert(kEmergeTime, Tweens::Scale(node, 1, kGrowSeconds))
                      .InsertCallback(kArrivalFlashTime, {this, flash});
}
