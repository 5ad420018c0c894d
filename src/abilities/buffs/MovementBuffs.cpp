/*
 * Slows, stops, teleports or shoves a virus. A change that bears on speed is followed by
 * RefreshMoveSpeed, since the virus works its speed out from its buffs only when told to. Tweens
 * and timers call back into the buff, and the last step usually returns it to its pool; DeInit
 * then kills what still runs before the base lets go of the virus.
 */
#include "abilities/buffs/MovementBuffs.h"

#include <algorithm>

#include "abilities/effects/Effects.h"
#include "app/config/GameConfig.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/MonsterMoudule.h"
#include "battle/lane/VirusGo.h"
#include "battle/screens/views/FighterView.h"
#include "engine/tween/Tweens.h"

namespace {

// Shrinking away takes this long, and so does growing back.
constexpr float kTransportSeconds = 0.5f;
// In world units.
constexpr float kShoveDistance = 0.2f;

}  // namespace

// A virus holds one chill at most, so a further hit is added to that one instead of inflicting a
// second.
void MonsterBuffIce::Chill(VirusGo& virus, float slow) {
    if (auto* chill = virus.GetBuff<MonsterBuffIce>()) {
        chill->AddIce(slow);
    } else {
        Inflict<MonsterBuffIce>(virus, slow);
    }
}

void MonsterBuffIce::Init(VirusGo& virus, float slow) {
    MonsterBuff::Init(virus);
    ice = std::min(slow, GameConfig::ICE_MAX);
}

void MonsterBuffIce::OnBuffStart() {
    MovementBuff::OnBuffStart();
    effect = ExpressionModule::ShowOn<Effect_BV_Ice>(*virusGo->effectNode);
    effect->SetIcePower(ice / GameConfig::ICE_MAX);
}

void MonsterBuffIce::AddIce(float iceIncre) {
    // At the limit neither the speed nor the picture can change, so both updates are skipped. Were
    // ICE_MAX 0.5, a chill of 0.4 deepened by 0.2 would stop at 0.5 and show at full power.
    if (ice >= GameConfig::ICE_MAX) return;
    ice = std::min(ice + iceIncre, GameConfig::ICE_MAX);
    virusGo->RefreshMoveSpeed();
    if (effect) effect->SetIcePower(ice / GameConfig::ICE_MAX);
}

void MonsterBuffIce::DeInit() {
    effect.ReturnToPool();
    MovementBuff::DeInit();
}

void MonsterBuffPause::Init(VirusGo& virus, float seconds) {
    MonsterBuff::Init(virus);
    pauseTime = seconds;
}

void MonsterBuffPause::OnBuffStart() {
    MovementBuff::OnBuffStart();
    // One shot after pauseTime seconds, which ends the buff by returning it to its pool.
    StartTimer("MonsterBuffPause", {this, &MonsterBuffPause::ReturnToPool}, pauseTime, 0, 1);

    auto& padlock = ExpressionModule::PopEffect<Effect_BV_Lock>();
    // Set before the effect is shown, because an effect's countdown reads showTime when it is
    // switched on.
    padlock.showTime = pauseTime;
    padlock.Show(*virusGo->effectNode, virusGo->monsterEnum);
    effect = padlock;
}

void MonsterBuffPause::DeInit() {
    effect.ReturnToPool();
    MovementBuff::DeInit();
}

// Refreshes the speed only on a real change. DeInit therefore has to leave the flag false, or a
// reused buff would start its next trip without stopping the virus.
void MonsterBuffTransport::SetIsTransporting(bool value) {
    if (std::exchange(isTransporting, value) != value) virusGo->RefreshMoveSpeed();
}

// The virus shrinks for the first 0.5 seconds, is moved while its scale is 0, and has grown back
// after 1 second. The base OnBuffStart is not called, as setting the flag already refreshes the
// speed.
void MonsterBuffTransport::OnBuffStart() {
    SetIsTransporting(true);
    sequence = Tweens::MakeSequence(*virusGo)
                   .AppendCallback({this, &MonsterBuffTransport::Depart})
                   .Append(Tweens::Scale(virusGo->node, 0, kTransportSeconds))
                   .AppendCallback({this, &MonsterBuffTransport::Arrive})
                   .Append(Tweens::Scale(virusGo->node, 1, kTransportSeconds));
    sequence.OnComplete({this, &MonsterBuffTransport::WalkOn});
}

void MonsterBuffTransport::Depart() {
    ExpressionModule::ShowAt<Effect_IV_Teleport>(BattleModule::EffectRoot(), virusGo->node.WorldPosition());
}

void MonsterBuffTransport::Arrive() {
    VirusGo& virus = *virusGo;
    // A shove that went on would drag the virus back to where it left, from where it would cut across the board.
    if (auto* shove = virus.GetBuff<MonsterBuffRollWood>()) shove->ReturnToPool();
    virus.BackToStartPoint();
    // It has left the stretch of the lane that the partners share.
    if (BattleModule::Is(BattleType::TEAMWORK_NORMAL)) virus.enermy->opponent->RemoveVirusEnermy(virus);
    ExpressionModule::ShowAt<Effect_IV_Teleport_END>(BattleModule::EffectRoot(), virus.node.WorldPosition());
}

// Clearing the flag lets the virus walk again even where the buff itself stays on.
void MonsterBuffTransport::WalkOn() {
    SetIsTransporting(false);
    if (MonsterMoudule::IsBigBossMonster(virusGo->monsterEnum)) ReturnToPool();
}

// A trip cut short would leave the virus shrunken, so its full scale is restored while virusGo is
// still known. The flag is cleared before the base works out the speed.
void MonsterBuffTransport::DeInit() {
    sequence.Kill();
    if (isTransporting && virusGo) virusGo->node.SetScale(1);
    isTransporting = false;
    MovementBuff::DeInit();
}

void MonsterBuffRollWood::Init(VirusGo& virus, int atk, Fighter& hurtFrom, float crtPr, float buffTime) {
    MonsterBuff::Init(virus);
    virus.Hurt(atk, DiceEnum::DICE_ROLL_WOOD, hurtFrom, crtPr);
    // The blow may have killed the virus and returned this buff with it, so no shove may be
    // started after that.
    if (virus.HP <= 0) return;

    virus.RefreshMoveSpeed();
    HitEffectHelper::ShowCheckInterval<Effect_IV_RollWood>(&virus);
    std::vector<Vec2> path = virus.enermy->view->BackPathFromPos(virus.node.WorldPosition(), kShoveDistance);
    // The end point is copied out now because the path is moved into the tween below. Landing sets
    // it exactly and then ends the buff, which refreshes the speed.
    const auto land = [this, end = path.back()] {
        virusGo->node.SetWorldPosition(end);
        ReturnToPool();
    };
    ani = Tweens::MoveAlong(virus.node, std::move(path), buffTime).SetEase(Ease::Linear).OnComplete({this, land});
}

void MonsterBuffRollWood::DeInit() {
    ani.Kill();
    MovementBuff::DeInit();
}

void CountedBuff::Init(VirusGo& virus) {
    MonsterBuff::Init(virus);
    // The field that inflicts the buff is counted here. With a second field overlapping it, num
    // goes to 2, the first exit brings it to 1, and the second ends the buff.
    num = 1;
}

void CountedBuff::LeaveField() {
    if (--num <= 0) ReturnToPool();
}
