/*
 * Shows a pooled damage number that shifts a little at each showing, climbs, fades and hands
 * itself back. SetDamage works from the node's anchored position, so the node has to be placed
 * first. OnCreated draws a random first offset, and StepOffset walks it on from one showing to the
 * next.
 */
#include "battle/shots/HUD.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr glm::ivec2 kLeastOffset{-20, -10};
constexpr glm::ivec2 kGreatestOffset{20, 20};
constexpr float kOffsetStep = 3;

}  // namespace

void HUD::OnCreated() {
    txtDamage = node.Require<Text>();
    for (int axis : {0, 1}) {
        offset[axis] = static_cast<float>(Random::Cosmetic().Range(kLeastOffset[axis], kGreatestOffset[axis]));
    }
}

void HUD::SetDamage(const BigInt& damage, bool critical, float ceiling) {
    StepOffset();
    Vec2 start = node.AnchoredPosition() + offset;
    // With a ceiling of 100, a start at 60 climbs 40 instead of 70, and a start at 120 is lowered
    // to 100 and does not climb.
    const float top = std::min(start.y + yMove, ceiling);
    start.y = std::min(start.y, top);
    node.SetAnchoredPosition(start);
    txtDamage->SetText(damage.ToString());
    txtDamage->color = critical ? CriticalColor : NormalColor;

    sequence.Kill();
    sequence = Tweens::MakeSequence(*this)
                   .Append(Tweens::MoveAnchored(node, {start.x, top}, duration))
                   .Insert(duration / 2, Tweens::Fade(*txtDamage, 0, duration / 2))
                   .SetEase(Ease::OutSine)
                   .OnComplete({this, &HUD::ReturnToPool});
}

void HUD::OnRecycle() {
    sequence.Kill();
    MonoRecycleItem::OnRecycle();
}

void HUD::StepOffset() {
    const Vec2 range = kGreatestOffset - kLeastOffset;
    offset += kOffsetStep;
    for (int axis : {0, 1}) {
        // Subtracting the range keeps the overshoot: 19 steps to 22, which wraps to -18 on x and
        // to -8 on y.
        if (offset[axis] > static_cast<float>(kGreatestOffset[axis])) offset[axis] -= range[axis];
    }
}
