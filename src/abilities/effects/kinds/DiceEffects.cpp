/*
 * Plays the one-off effects on dice that carry movement, text or a reel. Each Show puts back what
 * an earlier life may have changed and then starts its motion; each OnRecycle stops that motion,
 * so that nothing runs on in a pooled object. The assassin also reports back to the caller, at the
 * moment when he strikes.
 */
#include "abilities/effects/kinds/DiceEffects.h"

#include "app/config/GameConfig.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/sound/SoundManager.h"
#include "battle/board/slots/VerticalSlotsLine.h"
#include "battle/fighters/Fighter.h"
#include "engine/core/Random.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"

namespace {

// The assassin covers most of the way in a dash, and creeps up for the rest.
constexpr float kDashShare = 0.9f;
constexpr float kDashSeconds = 0.35f;
constexpr float kCreepSeconds = 0.65f;

constexpr float kYieldRise = 50;
constexpr float kYieldStepSeconds = 0.5f;

constexpr Vec2 kTributeTextStart{0, 25.5f};
constexpr Vec2 kTributeTextEnd{0, 70};
constexpr float kTributeSeconds = 1;

}  // namespace

void Effect_ID_Assassin::Show(Vec2 start, Vec2 end, const Fighter& host, Action<> onMoveCompletion) {
    mark->SetWorldPosition(end).SetRotation(0).SetActive(true);
    as_am->SetWorldPosition(start).SetActive(true);
    as_ht->node.SetActive(false);

    // An even number of degrees, added to the first turn and taken from the second: a draw of 5
    // turns the mark to 280 and then back to 80.
    const float overshoot = 2 * static_cast<float>(Random::Cosmetic().Range(0, 10));
    // Copied out, so that the callback a second later does not depend on `host` still being there.
    const bool isHeard = host.isMe;
    s = Tweens::MakeSequence(*this)
            .Append(Tweens::Rotate(*mark, 270 + overshoot, kDashSeconds).SetEase(Ease::Linear))
            .Join(Tweens::Move(*as_am, glm::mix(start, end, kDashShare), kDashSeconds))
            .Append(Tweens::Rotate(*mark, 90 - overshoot, kCreepSeconds).SetEase(Ease::Linear))
            .Join(Tweens::Move(*as_am, end, kCreepSeconds))
            .AppendCallback({this, [=, this] { Strike(end, isHeard, onMoveCompletion); }});
    if (isHeard) SoundManager::GetAudioCell("Potions/skill/AssassinAim").Play();
}

void Effect_ID_Assassin::Strike(Vec2 end, bool isHeard, const Action<>& onMoveCompletion) {
    if (!node.IsActive()) return;
    as_am->SetActive(false);
    mark->SetActive(false);
    // The caller is told before the impact plays, so the outcome does not wait for the animation.
    onMoveCompletion();

    as_ht_pos->SetWorldPosition(end);
    as_ht->node.SetActive(true);
    as_ht->SetOnAniFinish(Ending());
    if (isHeard) SoundManager::GetAudioCell("Potions/skill/ImpactKill").Play();
}

void Effect_ID_Assassin::OnRecycle() {
    s.Kill();
    ExpressionEffect::OnRecycle();
}

void Effect_ID_Mine::Show(Node& parent, Vec2 worldPos, int sp) {
    spTxt->SetText(MultiLanguageUtil::Format(TextId::EffectSpGain, sp));
    // The last life faded the text to nothing, so its colour has to be restored.
    spTxt->color = startColor;
    ShowInWorldPos(parent, worldPos);
    s = Tweens::MakeSequence(*this)
            .Append(Tweens::MoveLocalY(node, node.LocalPosition().y + kYieldRise, kYieldStepSeconds))
            .Append(Tweens::Fade(*spTxt, 0, kYieldStepSeconds))
            .AppendCallback(Ending());
}

void Effect_ID_Mine::OnRecycle() {
    s.Kill();
    ExpressionEffect::OnRecycle();
}

void Effect_ID_Sacrifice::Show(Node& parent, Vec2 posInWorld, const BigInt& sp) {
    spText->SetText(MultiLanguageUtil::Format(TextId::EffectSpGain, sp.ToString()));
    spText->node.SetAnchoredPosition(kTributeTextStart);
    // Kept apart from the frame animation, which is why OnRecycle has to kill it separately.
    rise = Tweens::MoveAnchored(spText->node, kTributeTextEnd, kTributeSeconds);
    ShowInWorldPos(parent, posInWorld);
}

void Effect_ID_Sacrifice::OnRecycle() {
    rise.Kill();
    FrameAniExpressionEffect::OnRecycle();
}

void Effect_ID_Slots1::OnShow() {
    if (isNotFirst) return;
    // Not reset on recycling: the reel is filled once and kept through all later lives of this
    // object.
    isNotFirst = true;
    slotsLine->Init(GameConfig::DiceSlotsDatas);
}

void Effect_ID_Slots1::Show(Node& parent, int slotsID) {
    ShowInLocalPos(parent);
    // The reel has to have been filled by OnShow before it can be sent to a slot.
    slotsLine->SlotsTo(slotsID);
}

void Effect_ID_Slots1::OnRecycle() {
    slotsLine->StopSlotsAni();
    ExpressionEffect::OnRecycle();
}
