#pragma once

#include "engine/scene/ActiveRef.h"
#include "engine/ui/PointerHandlers.h"

// Turns the pointer's moves, downs and ups into presses, clicks and drags. This is Input's machinery; the game hears
// the result through the handler interfaces.
class Pointer {
public:
    void Move(Vec2 point);
    void Down(Vec2 point);
    void Up(Vec2 point);
    void Wheel(float notches);
    void Cancel();
    // Cancels the drag of a node that has been deactivated.
    void CheckDrag();
    void HandDragTo(Node& node);

    Vec2 Position() const { return position; }
    bool IsDown() const { return down; }
    Node* Dragged() const { return dragged; }

private:
    PointerEvent Event() const { return {position, pressPosition, delta, 0, target}; }
    bool IsOverPressed() const;
    void TellPressed(void (PressHandler::*notice)(const PointerEvent&)) const;
    void TellDragged(void (DragHandler::*notice)(const PointerEvent&)) const;
    void LookForDrag();
    void BeginDrag(Node& node);
    void CancelDrag();

    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};
    // What the press hit, and the nodes, from there upwards, that took the press and the drag.
    ActiveRef target;
    ActiveRef pressed;
    ActiveRef dragged;
    bool down = false;
    bool overPressed = false;
    bool hasDragged = false;
};
