#pragma once

#include "engine/ui/PointerHandlers.h"

class DiceGo;

// Lets the player pick up one of their dice and drop it on another. What follows the finger is the screen's drag image.
class DiceDragMove : public Component, public DragHandler {
public:
    void OnCreated() override;

    bool TakesDrag(const PointerEvent&) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnCancelDrag() override;

private:
    static Node& MoveTarget();
    // False once a boss has knocked the die out of the player's hand.
    bool IsHeld() const;
    DiceGo* DiceUnder(Vec2 point) const;

    Ref<DiceGo> diceGo;
    // From the middle of the drag image to the finger, in world units.
    Vec2 dragOffset{};
};
