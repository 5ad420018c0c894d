#pragma once

#include "engine/scene/Node.h"

// The pointer is the player's finger. A component hears it by also deriving from one of the interfaces below. An event
// starts at the front-most node that catches the pointer and bubbles up to the first node with a running handler.

struct PointerEvent {
    // Where the pointer is, where it went down, and how far it has come since the last event; in canvas units.
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};
    // Notches of the wheel; up is positive.
    float wheel = 0;
    // The node that the press, or the wheel, began on.
    Node* target = nullptr;

    Vec2 WorldPosition() const { return position / kCanvasUnitsPerWorldUnit; }
    // The pointer as seen from the pivot of `node`.
    Vec2 PositionIn(const Node& node) const { return node.ToCanvas().Unapply(position); }
    // Whether the pointer has come further sideways than up or down since the press.
    bool IsHorizontal() const {
        return std::abs(position.x - pressPosition.x) > std::abs(position.y - pressPosition.y);
    }
};

// Hears a press. All of its events go to the node that took the pointer down.
class PressHandler {
public:
    // A press that no handler of a node takes goes on to the node's ancestors.
    virtual bool TakesPress() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    // The press is over: the pointer was released, wherever it is, or it began to drag another node.
    virtual void OnPointerUp(const PointerEvent&) {}
    // The held pointer has left the node, or the press was cancelled, in which case no pointer up follows.
    virtual void OnPointerExit(const PointerEvent&) {}
    // After pointer up, if the pointer is over the node again and nothing was dragged.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

// Hears a held pointer that has moved beyond the drag threshold.
class DragHandler {
public:
    // A drag that no handler of a node takes goes on to the node's ancestors.
    virtual bool TakesDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // In place of the end: the node was deactivated, the window minimised, or the drag handed to another node. A
    // handler that must put something back does it here.
    virtual void OnCancelDrag() {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual bool TakesWheel() const { return true; }
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};
