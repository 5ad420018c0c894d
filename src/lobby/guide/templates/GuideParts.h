#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "kit/Caption.h"
#include "lobby/guide/GuideAnchor.h"

class GuideTextDialog;
class Text;

// What the tutorial's lessons and warnings are made of.
namespace GuideParts {

// How Captain Pip looks as he speaks.
enum class Mood { Wave, Explain, Cheer, Alarm };

// Dims the whole screen.
Node& Shade(Node& parent);
// Dims all but a framed window on the target.
Node& Spotlight(Node& parent, GuideAnchor::Target target, float margin = 10);

// The captain and his words, across the screen at height `y`. Returns the words, whose parent is the bubble.
Text& Speech(Node& parent, float y, Mood mood, kit::Caption words);
// The same with a bubble that takes taps.
GuideTextDialog& Bubble(Node& parent, float y, Mood mood, TextId words);
// Such a bubble for a lesson that asks for nothing else: a tap anywhere counts.
GuideTextDialog& Remark(Node& parent, float y, Mood mood, TextId words);

// Where a hand comes from: a control at the foot of the screen has no room for one below it.
enum class Reach { FromBelow, FromAbove };

// A hand that taps the target, a little off its middle so that its caption can be read.
Node& HandOn(Node& parent, GuideAnchor::Target target, Reach reach = Reach::FromBelow);
// A hand that stays hidden until the guide points it, by putting its node at `offset` from a control.
Node& PointingHand(Node& parent, Vec2 offset, Reach reach = Reach::FromBelow);
// The same for a drag, which the guide shows by moving the node. Returns the fingertip, for what is being dragged.
Node& DraggingHand(Node& parent, std::string name, Vec2 offset);

// The halves of a duel's field.
Rect OwnSide();
Rect RivalSide();

}  // namespace GuideParts
