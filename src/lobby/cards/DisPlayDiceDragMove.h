#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

class DiceDisplayGo;

// Lets the player carry a card to a die of the deck. Dropped anywhere else, the card snaps back.
class DisPlayDiceDragMove : public Component, public DragHandler {
public:
    // Its own card, and the one that it was dropped on.
    Ref<DiceDisplayGo> dragedDice, desDice;

    void OnCreated() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnCancelDrag() override { SnapBack(); }

private:
    DiceDisplayGo* CardAt(Vec2 point) const;
    void SnapBack();

    Vec2 dragOffset{};
};
