/*
 * Plays two short effects that end themselves: a picture that fades in and out, and a sprite that
 * shrinks to nothing. Each is reset and given its tween before it is placed, and OnRecycle kills a
 * tween that is cut short.
 */
#include "abilities/effects/kinds/OtherEffects.h"

#include "engine/draw/Image.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kFlushSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.4f;

}  // namespace

void Effect_IO_Blood::Show(Node& parent) {
    img->color.a = 0;
    sequence = Tweens::MakeSequence(*this)
                   .Append(Tweens::Fade(*img, 1, kFlushSeconds))
                   .Append(Tweens::Fade(*img, 0, kFlushSeconds))
                   .AppendCallback(Ending());
    ShowInLocalPos(parent);
}

void Effect_IO_Blood::OnRecycle() {
    sequence.Kill();
    ExpressionEffect::OnRecycle();
}

void Effect_IO_DeInit::Show(Node& parent, Vec2 worldPos, Sprite sprite) {
    img->sprite = sprite;
    img->SetNativeSize();
    // The last shrink left a pooled node at scale 0.
    img->node.SetScale(1);
    shrink = Tweens::Scale(img->node, 0, kShrinkSeconds).OnComplete(Ending());
    ShowInWorldPos(parent, worldPos);
}

void Effect_IO_DeInit::OnRecycle() {
    shrink.Kill();
    ExpressionEffect::OnRecycle();
}
