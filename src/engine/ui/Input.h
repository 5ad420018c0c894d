#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

class Node;
class TextInput;

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

// Everything that the player does. The window or a test driver queues it, and the start of the next frame delivers it
// in order. Points are in canvas units.
namespace Input {

// How far a held pointer may stray before the press becomes a drag.
inline constexpr float kDragThreshold = 14;

void QueuePointerMove(Vec2 point);
void QueuePointerDown(Vec2 point);
void QueuePointerUp(Vec2 point);
// Turns the wheel where the pointer is; up is positive.
void QueueWheel(float notches);
void QueueBack();
// For the text input that has the focus; `text` is UTF-8.
void QueueText(std::string text);
void QueueKey(EditKey key);

// For the frame loop: delivers the queue; and drops it together with the press in progress.
void Dispatch();
void Cancel();

// What happened at the start of this frame.
bool BackPressed();
bool PointerPressed();
bool PointerReleased();

bool IsPointerDown();
Vec2 PointerPosition();

// The nodes that catch the pointer at `point`, front-most first.
std::vector<Node*> HitTest(Vec2 point);
Node* FrontHit(Vec2 point);

// The node whose handlers have the drag in progress, or null.
Node* Dragged();
// Cancels the drag for its present handlers and begins it for those of `node`, such as the scroll view around a card.
void HandDragTo(Node& node);

// Where typing goes, or null.
TextInput* Focus();
void SetFocus(TextInput* field);

}  // namespace Input
