/*
 * Plays one trick every five seconds, going round a table of member functions. CleanUp starts a
 * wave that outlives the call: a tween widens the detector's circle, MagicianBossDetector passes
 * on the fields it meets, and DidTrigeMagicFieldGo removes the traps among them. EndWave then
 * resets the detector for the next round.
 */
#include "battle/bosses/MagicianBoss.h"

#include "abilities/effects/Effects.h"
#include "abilities/fields/kinds/InfectField.h"
#include "abilities/fields/kinds/LandMineField.h"
#include "abilities/fields/kinds/ObstacleFields.h"
#include "abilities/fields/kinds/ThornField.h"
#include "battle/board/DiceGo.h"
#include "battle/board/DiceStation.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/VirusGo.h"
#include "engine/tween/Tweens.h"
#include "framework/collections/ListExtension.h"

namespace {

constexpr float kTrickInterval = 5;
// From anywhere on a lane this covers the whole screen.
constexpr float kWaveRadius = 1680;
constexpr float kWaveSeconds = 1.5f;

// True if the field is of one of the Kinds, or of a class derived from one.
template <class... Kinds>
bool IsFieldOf(const MagicFieldGo& field) {
    return (dynamic_cast<const Kinds*>(&field) || ...);
}

}  // namespace

void MagicianBoss::OnActivated() {
    CastEvery(kTrickInterval, {this, &MagicianBoss::ReleaseSkill});
}

void MagicianBoss::OnDeactivated() {
    BossGo::OnDeactivated();
    EndWave();
}

void MagicianBoss::ReleaseSkill() {
    static constexpr std::array kTricks = {&MagicianBoss::Meteorite, &MagicianBoss::CleanUp, &MagicianBoss::Recovery};
    BeginCast();
    (this->*kTricks[skillIdx])();
    // With three tricks the index runs 0, 1, 2 and then (2 + 1) % 3 = 0, so a trick comes round
    // again after 15 seconds.
    skillIdx = (skillIdx + 1) % kTricks.size();
}

void MagicianBoss::Meteorite() {
    ExpressionModule::ShowOn<Effect_BS_MeteoriteSF>(*owner->effectNode);
    // On an empty board the gesture is still shown and the turn is used up.
    if (Defender().diceGos.empty()) return;
    DiceStation& station = *GetRandomItem(Defender().diceGos)->diceStation;
    auto& meteor = ExpressionModule::PopEffect<Effect_BS_Meteorite>();
    meteor.Show(BattleModule::EffectRoot(), station.node.WorldPosition(), station);
}

void MagicianBoss::CleanUp() {
    ExpressionModule::ShowOn<Effect_BS_CleanUpSF>(*owner->effectNode);
    owner->ClearBuffs();
    detector->node.SetActive(true);
    wave = Tweens::Value(*this, 0, kWaveRadius, kWaveSeconds, [this](float radius) {
               detector->radius = radius;
           }).OnComplete({this, &MagicianBoss::EndWave});
    ExpressionModule::PopEffect<Effect_BS_CleanUp>().Show(*owner->effectNode);
}

// Reached both when the wave is complete and when the boss leaves the lane, perhaps in the middle
// of one.
void MagicianBoss::EndWave() {
    wave.Kill();
    detector->node.SetActive(false);
    detector->radius = 0;
}

void MagicianBoss::Recovery() {
    ExpressionModule::ShowOn<Effect_BS_RecoverySF>(*owner->effectNode);
    owner->Recovery();
    ExpressionModule::ShowOn<Effect_BS_Recovery>(*owner->effectNode);
}

void MagicianBoss::DidTrigeMagicFieldGo(MagicFieldGo& other) const {
    const bool isTrap = IsFieldOf<MagicFieldGoLandMine, MagicFieldGoShield, MagicFieldGoSandSwamp, MagicFieldGoThorn,
                                  MagicFieldGoInfect>(other);
    // The wave is wide enough to reach beyond this lane, so fields of another host have to be
    // spared here.
    if (isTrap && other.host == &Defender()) other.ReturnToPool();
}

void MagicianBossDetector::OnTriggerEnter(Collider& other) {
    // The collider may sit on a node below the field's own, or belong to no field at all.
    auto* field = other.node.GetInParents<MagicFieldGo>();
    if (field && boss) boss->DidTrigeMagicFieldGo(*field);
}
