/*
 * Runs timers of its own in place of CastEvery: a single roar, a repeating charge, and the end of
 * a charge. The flag isCharging decides what SpeedBoost reports, so SetCharging follows a change
 * with a refresh of the owner's speed. While it is set, OnFrame keeps the effect pointing along
 * the lane.
 */
#include "battle/bosses/LionKingBoss.h"

#include "abilities/effects/Effects.h"
#include "app/timers/TimerManager.h"
#include "battle/board/DiceDragMoveImage.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/VirusGo.h"
#include "battle/screens/views/FighterView.h"
#include "framework/collections/ListExtension.h"

namespace {

constexpr int kDiceLowered = 7;
constexpr float kFirstChargeSeconds = 7;
constexpr float kChargeInterval = 5;
constexpr float kChargeSeconds = 1;
constexpr float kChargeBoost = 4;

}  // namespace

float LionKingBoss::SpeedBoost() const {
    return isCharging ? kChargeBoost : 0;
}

void LionKingBoss::OnActivated() {
    TimerManager::Start(DowngradeTimerKey(), {this, &LionKingBoss::Downgrade}, kFirstCastSeconds);
    // Charges begin at 7, 12, 17 seconds and so on, and last one second, so one is over well
    // before the next.
    TimerManager::Start(ChargeTimerKey(), {this, &LionKingBoss::Charge}, kFirstChargeSeconds, kChargeInterval,
                        TimerManager::kEndless);
}

void LionKingBoss::OnFrame() {
    if (!isCharging || !effectCharge) return;
    // The lane's directions are quarter turns, clockwise from up.
    const int quarterTurns = Defender().view->PathDirOfWorldPos(node.WorldPosition());
    // One quarter turn, to the right, gives -90 degrees, since positive angles run
    // counterclockwise.
    effectCharge->node.SetRotation(-90 * static_cast<float>(quarterTurns));
}

void LionKingBoss::OnDeactivated() {
    BossGo::OnDeactivated();
    isCharging = false;
    effectCharge.ReturnToPool();
    TimerManager::Stop(DowngradeTimerKey());
    TimerManager::Stop(ChargeTimerKey());
}

void LionKingBoss::Downgrade() {
    ExpressionModule::ShowOn<Effect_BS_DowngradeSF>(*owner->effectNode);
    BeginCast();
    for (DiceGo* dice : GetRandomItem(DefendingDice(), kDiceLowered)) {
        ExpressionModule::ShowAt<Effect_BS_Downgrade>(BattleModule::EffectRoot(), dice->node.WorldPosition());
        DiceDragMoveImage::Release(*dice);
        dice->DownMergeLv();
    }
}

void LionKingBoss::Charge() {
    SetCharging(true);
    // CastEvery is not used here, so the plain instanceID is free for this timer, and
    // BossGo::OnDeactivated stops it.
    TimerManager::Start(instanceID, {this, [this] { SetCharging(false); }}, kChargeSeconds);
    effectCharge = ExpressionModule::ShowOn<Effect_BS_Charge>(*owner->effectNode);
}

void LionKingBoss::SetCharging(bool value) {
    isCharging = value;
    owner->RefreshMoveSpeed();
}
