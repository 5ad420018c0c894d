#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class Graphic;
class Node;
class Text;

// Makes tweens, and controls them all together:
//
//     Tweens::Scale(node, 1, 0.2f).SetEase(Ease::OutBack).OnComplete({this, &Card::Landed});
//     Tweens::MakeSequence(*this).AppendInterval(1).Append(Tweens::Fade(node, 0, 0.3f));
//
// The first parameter is the tween's target. Deactivating the target does not stop a tween.
namespace Tweens {

Sequence MakeSequence(const Object& target);
// `set` may capture the target, which it never outlives.
Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set);

// To a position in world units.
Tween Move(Node& node, Vec2 to, float seconds);
// From where the node stands through the world positions, in straight lines and at an even pace.
Tween MoveAlong(Node& node, std::vector<Vec2> path, float seconds);
Tween MoveLocal(Node& node, Vec2 to, float seconds);
Tween MoveLocalX(Node& node, float to, float seconds);
Tween MoveLocalY(Node& node, float to, float seconds);
Tween MoveAnchored(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);
Tween ScaleY(Node& node, float to, float seconds);
// The whole way to that local angle, also beyond a full turn.
Tween Rotate(Node& node, float toDegrees, float seconds);
// To a size delta.
Tween Resize(Node& node, Vec2 to, float seconds);
// The node with everything below it, or one graphic.
Tween Fade(Node& node, float to, float seconds);
Tween Fade(Graphic& graphic, float to, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
// Writes the text letter by letter over the label's old text.
Tween Type(Text& label, std::string text, float seconds);

// Swings the scale out by `strength` and lets it settle. Vibrato is swings a second; elasticity is how far the scale
// swings to the other side, from 0 to 1.
Tween PunchScale(Node& node, Vec2 strength, float seconds, int vibrato = 10, float elasticity = 1);
// Jolts the local position to and fro, less and less; each jolt strays up to `randomness` degrees from straight back.
Tween Shake(Node& node, float strength, float seconds, int vibrato = 10, float randomness = 90);

// Kills every tween and sequence of that target.
void Kill(const Object& target);

// These act on the tweens that exist; one that is made afterwards plays.
void PauseAll();
void PlayAll();
void TogglePauseAll();

int Count();
// Only the frame loop calls this.
void Update();

}  // namespace Tweens
