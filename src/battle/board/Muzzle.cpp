/*
 * Sends a bullet off from the pip's place and plays a kick that is built once and then restarted.
 */
#include "battle/board/Muzzle.h"

#include "battle/shots/BulletGo.h"
#include "engine/draw/Image.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float kKickScale = 1.5f;
constexpr float kKickSeconds = 0.1f;

}  // namespace

void Muzzle::Shot(BulletGo& bullet) {
    bullet.node.SetWorldPosition(node.WorldPosition());
    bullet.StartMove();

    // A shot may cut into a running kick, so the scale goes back to 1 first.
    node.SetScale(1);
    if (sequence) return sequence.Restart();
    sequence = Tweens::MakeSequence(*this)
                   .Append(Tweens::Scale(node, kKickScale, kKickSeconds))
                   .Append(Tweens::Scale(node, 1, kKickSeconds))
                   .KeepWhenComplete();
}

void Muzzle::SetSprite(Sprite sprite) {
    node.Require<Image>().sprite = sprite;
}
