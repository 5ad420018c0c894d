/*
 * Plays the boss spells that need more than a frame animation: a growing ring, a falling meteor
 * and a seal in two versions. The ring and the meteor run on tweens that are held in a field, so
 * that OnRecycle can stop them before the pooled object is used again. The meteor also acts on the
 * board, through callbacks at fixed times of its sequence.
 */
#include "abilities/effects/kinds/BossEffects.h"

#include "abilities/skills/ISkill.h"
#include "battle/board/DiceGo.h"
#include "battle/board/DiceStation.h"
#include "battle/core/BattleModule.h"
#include "engine/draw/Camera.h"
#include "engine/tween/Tweens.h"
#include "lobby/dialogs/DialogRoot.h"

namespace {

// The ring is a little wider than what it has cleansed so far.
constexpr float kCleansingDiameter = 1680 * 2.1f;
constexpr float kCleansingSeconds = 1.5f;

// Local to the parent of `fx`: about 2000 units from the point of impact, 60 degrees above the x
// axis.
constexpr Vec2 kMeteorStart{1000, 1732};
constexpr float kWarningSmallest = 0.9f;
constexpr float kWarningLargest = 1.1f;
constexpr float kWarningSeconds = 0.5f;
// Three swings of 0.5 s end at 1.5 s, so the warning then stands still until the meteor lands at
// 2.5 s.
constexpr int kWarnings = 3;
constexpr float kMeteorLandsAt = 2.5f;
constexpr float kMeteorDestroysAt = 2.7f;
constexpr float kMeteorEndsAt = 3;

bool HasBattleStopped() {
    const BattleBase* battle = BattleModule::Current();
    return !battle || !battle->data->IsUnderWay();
}

void ShakeScreen() {
    constexpr float kStrength = 10;
    constexpr float kSeconds = 1;
    constexpr int kVibrato = 20;
    // Both Magicians strike at once: the second shake must not take the first one's jolt for the camera's place.
    Node& camera = DialogRoot::Init().camera->node;
    Tweens::Kill(camera);
    Tweens::Shake(camera.SetLocalPosition({}), kStrength, kSeconds, kVibrato);
}

}  // namespace

void Effect_BS_CleanUp::Show(Node& parent) {
    ShowInLocalPos(parent);
    growth = Tweens::Resize(jh->SetSize({}), Vec2(kCleansingDiameter), kCleansingSeconds).OnComplete(Ending());
}

void Effect_BS_CleanUp::OnRecycle() {
    growth.Kill();
    ExpressionEffect::OnRecycle();
}

void Effect_BS_Meteorite::Show(Node& parent, Vec2 posInWorld, DiceStation& diceStation) {
    station = diceStation;
    ShowInWorldPos(parent, posInWorld);
    // All three pictures are set anew, since a completed earlier life leaves the warning and the
    // meteor hidden and the impact showing.
    mz->SetScale(kWarningSmallest).SetActive(true);
    fx->SetLocalPosition(kMeteorStart).SetActive(true);
    jz->SetActive(false);

    s = Tweens::MakeSequence(*this)
            .Insert(0, Tweens::Scale(*mz, kWarningLargest, kWarningSeconds).SetLoops(kWarnings, LoopMode::Yoyo))
            .Insert(0, Tweens::MoveLocal(*fx, {}, kMeteorLandsAt).SetEase(Ease::InSine))
            .InsertCallback(kMeteorLandsAt, {this, &Effect_BS_Meteorite::Land})
            .InsertCallback(kMeteorDestroysAt, {this, &Effect_BS_Meteorite::DestroyDie})
            .InsertCallback(kMeteorEndsAt, Ending());
}

void Effect_BS_Meteorite::Land() {
    // A battle that ended during the fall gets neither shake nor impact.
    if (HasBattleStopped()) return ReturnToPool();
    ShakeScreen();
    mz->SetActive(false);
    fx->SetActive(false);
    jz->SetActive(true);
}

void Effect_BS_Meteorite::DestroyDie() {
    // The die is looked up only now, 2.7 s after the cast: one that has left the station is
    // spared, and one that has come since is hit.
    if (HasBattleStopped() || !station || !station->diceGo) return;
    if (ISkill* skill = station->diceGo->skill) skill->RunOnAttacked(*station->diceGo);
    // Asked again because the skill's reaction may itself have taken the die off the station.
    if (station->diceGo) station->diceGo->ReturnToPool();
}

void Effect_BS_Meteorite::OnRecycle() {
    s.Kill();
    station = nullptr;
    ExpressionEffect::OnRecycle();
}

void Effect_BS_Silence::Show(Node& parent, bool isLegend) {
    ShowInLocalPos(parent);
    // Both are set each time, as a reused seal may still show the other one.
    jz01->SetActive(isLegend);
    jz02->SetActive(!isLegend);
}
