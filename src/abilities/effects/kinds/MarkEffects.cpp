/*
 * Moves, sizes and switches the parts of the buff marks. Showing or configuring a mark puts its
 * parts into a known state, since a pooled one may still have what its last use left. Running
 * tweens are held in members, and OnRecycle kills them before the base class takes over.
 */
#include "abilities/effects/kinds/MarkEffects.h"

#include "app/language/MultiLanguageUtil.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/MonsterMoudule.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"

namespace {

struct JawHeights {
    float upper, lower;
};
constexpr JawHeights kJawsOpen{18.3f, -18.7f};
constexpr JawHeights kJawsShut{7.2f, -6.3f};
constexpr float kSnapSeconds = 0.15f;
constexpr float kChewSeconds = 0.5f;
constexpr float kBiteTextStart = 0.16f;
constexpr float kBiteTextRise = 50;

constexpr float kThrobLargest = 1.1f;
constexpr float kThrobSmallest = 0.9f;
constexpr float kThrobSeconds = 1;

constexpr Vec2 kSmallLockSize{50, 50};
constexpr Vec2 kBossLockSize{80, 80};

}  // namespace

void Effect_BV_Absorb::OnShow() {
    db->SetActive(false);
    upTransf->SetAnchoredPosition({0, kJawsOpen.upper}).SetActive(false);
    downTransf->SetAnchoredPosition({0, kJawsOpen.lower}).SetActive(false);
    spTxt->node.SetActive(false);
}

// The jaws shut from 0 to 0.15 s, hold until 0.65 s and are open again at 0.8 s. The text rises
// from 0.16 to 0.66 s, and the backdrop goes at the end of the sequence.
void Effect_BV_Absorb::ShowOccludeAni(int sp) {
    spTxt->SetText(MultiLanguageUtil::Format(TextId::EffectSpGain, sp));
    spTxt->node.SetActive(false);
    upTransf->SetActive(true);
    downTransf->SetActive(true);

    const auto moveJaws = [this](float time, JawHeights to) {
        occludeAni.Insert(time, Tweens::MoveLocalY(*upTransf, to.upper, kSnapSeconds))
            .Insert(time, Tweens::MoveLocalY(*downTransf, to.lower, kSnapSeconds));
    };
    const auto showBite = [this] {
        spTxt->node.SetAnchoredPosition({}).SetActive(true);
        db->SetActive(true);
    };
    // A bite may start while the last one still plays, and two sequences would pull at the same
    // jaws.
    occludeAni.Kill();
    occludeAni = Tweens::MakeSequence(*this);
    moveJaws(0, kJawsShut);
    moveJaws(kSnapSeconds + kChewSeconds, kJawsOpen);
    // The text returns to its origin 0.01 s before its rise starts, so a second bite does not rise
    // from where the first left off.
    occludeAni.InsertCallback(kSnapSeconds, {this, showBite})
        .Insert(kBiteTextStart, Tweens::MoveAnchored(spTxt->node, {0, kBiteTextRise}, kChewSeconds))
        .InsertCallback(kBiteTextStart + kChewSeconds, {this, [this] { spTxt->node.SetActive(false); }})
        .AppendCallback({this, [this] { db->SetActive(false); }});
}

void Effect_BV_Absorb::OnRecycle() {
    occludeAni.Kill();
    ExpressionEffect::OnRecycle();
}

void Effect_BV_Flow::ConfigPos(const Fighter& fighter) {
    pvpDown->SetActive(fighter.isMe);
    pvpUp->SetActive(!fighter.isMe);
}

void Effect_BV_Flow_PVE::ConfigPos(const Fighter& fighter) {
    down->SetActive(fighter.isMe);
    up->SetActive(!fighter.isMe);
}

void Effect_BV_Inflect::OnShow() {
    // Yoyo swings between this starting scale and 0.9, so a full throb takes 2 s.
    infectImg->SetScale(kThrobLargest);
    t = Tweens::Scale(*infectImg, kThrobSmallest, kThrobSeconds).SetLoops(Tween::kEndless, LoopMode::Yoyo);
}

void Effect_BV_Inflect::OnRecycle() {
    t.Kill();
    ExpressionEffect::OnRecycle();
}

void Effect_BV_Lock::Show(Node& parent, MonsterEnum monsterEnum) {
    ShowInLocalPos(parent);
    GetFrameAnimation().node.SetSize(MonsterMoudule::IsLargeMonster(monsterEnum) ? kBossLockSize : kSmallLockSize);
}
