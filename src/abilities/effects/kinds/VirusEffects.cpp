/*
 * Runs the one-off strikes: it lays beams and lightning between points, swaps a bomb for its blast
 * and times a sword's glow or a star's fall. The lightning is laid out afresh each frame and
 * returns itself when no target is left; the others end by an animation, a tween or their caller.
 */
#include "abilities/effects/kinds/VirusEffects.h"

#include <algorithm>

#include "abilities/effects/ExpressionUtils.h"
#include "battle/lane/VirusGo.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kDivineGlowDelay = 1.2f;
// The beam's picture fades out at its ends, so it is laid a little longer than the way.
constexpr float kBeamOverhang = 50;
constexpr Vec2 kStarFallStart{1000, 1000};

}  // namespace

void Effect_IV_Blizzard::SetIsUp(bool isUp) {
    up->SetActive(isUp);
    down->SetActive(!isUp);
}

// With n targets it needs n hits and n - 1 lines. Nodes are added but not removed: when three
// targets become two, the third hit and the second line are only hidden, ready for a later show.
void Effect_IV_Electric::Refresh() {
    std::erase_if(targets, [](const VirusGo* virus) { return !virus || !virus->node.IsActive(); });
    if (targets.empty()) return ReturnToPool();

    while (lines.size() + 1 < targets.size()) {
        // Under the hits, which hide where two lines meet.
        lines.emplace_back(node.BuildChild("Line", lineModel))->SetSiblingIndex(0);
    }
    while (hitEffects.size() < targets.size()) hitEffects.emplace_back(node.BuildChild("Hit", hitModel));

    // Sorted on each refresh because the viruses move and may overtake; lines join neighbours in
    // this order.
    std::ranges::sort(targets, {}, [](const VirusGo* virus) { return virus->movedDistance; });
    for (size_t i = 0; i < hitEffects.size(); ++i) {
        hitEffects[i]->SetActive(i < targets.size());
        if (i < targets.size()) hitEffects[i]->SetWorldPosition(targets[i]->node.WorldPosition());
    }
    // The lines take their ends from the hits, so the hits have to be placed first.
    for (size_t i = 0; i < lines.size(); ++i) {
        lines[i]->SetActive(i + 1 < targets.size());
        if (i + 1 >= targets.size()) continue;
        ExpressionUtils::SetLinePosition(*lines[i], hitEffects[i]->LocalPosition(), hitEffects[i + 1]->LocalPosition());
    }
}

void Effect_IV_Electric::OnRecycle() {
    targets.clear();
    ExpressionEffect::OnRecycle();
}

void Effect_IV_Holysword::OnCreated() {
    mj1_ht->SetOnAniFinish(Ending());
    mj2_ht->SetOnAniFinish(Ending());
}

void Effect_IV_Holysword::OnShow() {
    mj2_sm->SetActive(false);
}

void Effect_IV_Holysword::SetIsDivineSword(bool isDivineSword) {
    mj1_ht->node.SetActive(!isDivineSword);
    mj2_ht->node.SetActive(isDivineSword);
    if (!isDivineSword) return;
    // A repeated call starts the 1.2 s wait again.
    se.Kill();
    se = Tweens::MakeSequence(*this).InsertCallback(kDivineGlowDelay, {this, [this] { mj2_sm->SetActive(true); }});
}

void Effect_IV_Holysword::OnRecycle() {
    se.Kill();
    ExpressionEffect::OnRecycle();
}

void Effect_IV_Laser::SetLine(Vec2 start, Vec2 end) {
    ls_am02->SetWorldPosition(start);
    ls_ht->SetWorldPosition(end);
    ExpressionUtils::SetLinePosition(*ls_am, node.WorldToLocal(start), node.WorldToLocal(end));
    // Lengthens the beam along its own x axis only, so its thickness stays.
    ls_am->SetSize(ls_am->Size() + Vec2{kBeamOverhang, 0});
}

void Effect_IV_Nuclear::OnShow() {
    hb_am->SetActive(true);
    hb_ht->node.SetActive(false);
}

void Effect_IV_Nuclear::Bomb() {
    hb_am->SetActive(false);
    hb_ht->node.SetActive(true);
    hb_ht->SetOnAniFinish(Ending());
}

void Effect_IV_StarFall::Fall(Vec2 aimPos, float moveDuration, Action<> onMoveFinish) {
    // The fall runs in the parent's space, so the star needs a parent before this is called.
    const Vec2 aim = node.Parent()->WorldToLocal(aimPos);
    const auto land = [self = Lease(this), onMoveFinish]() mutable {
        onMoveFinish();
        // The landing may have ended the battle, and the star with it.
        self.ReturnToPool();
    };
    // The star starts 1000 to the right of the aim and 1000 above it, wherever the aim is.
    node.SetLocalPosition(aim + kStarFallStart);
    fall = Tweens::MoveLocal(node, aim, moveDuration).SetEase(Ease::InSine).OnComplete({this, land});
}

void Effect_IV_StarFall::OnRecycle() {
    fall.Kill();
    FrameAniExpressionEffect::OnRecycle();
}
