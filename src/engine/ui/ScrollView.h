#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

// A window on content that is larger than itself. Its node masks and catches the pointer; the content is a child that
// the player drags or wheels along, and that glides on after a flick and springs back from its ends.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    Ref<Node> content;
    // The directions in which the player may scroll. A drag in another goes on to an outer handler.
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    // Whether the content may be pulled beyond its ends.
    bool elastic = true;
    // Hears the normalised position, late in each frame in which it has changed.
    ActionList<Vec2> onValueChanged;

    ScrollView();

    // How far the view has come through the content: 0 at the left and at the bottom, 1 at the right and at the top.
    Vec2 NormalizedPosition() const;
    // Setting a position stops the glide in that direction.
    void SetNormalizedPosition(Vec2 value);
    float HorizontalPosition() const { return NormalizedPosition().x; }
    void SetHorizontalPosition(float value) { SetNormalized(0, value); }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetVerticalPosition(float value) { SetNormalized(1, value); }
    // Brings a part of the content as near to the middle of the view as the ends allow.
    void CentreOn(const Node& item);

    Vec2 Velocity() const { return velocity; }
    void StopMovement();
    bool IsDragging() const { return dragging; }

    void OnLateFrame() override;
    void OnDeactivated() override;
    bool TakesDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging = false; }
    void OnCancelDrag() override;
    bool TakesWheel() const override { return content && (horizontal || vertical); }
    void OnWheel(const PointerEvent& event) override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    // The anchored positions between which the content fills the view.
    Rect Travel() const;
    // The travel once the content's layout has caught up with what was added to it.
    Rect SettledTravel();
    void SetNormalized(int axis, float value);
    void Glide(float seconds);

    Vec2 velocity{};
    // What the wheel has asked for and the content has yet to cover.
    Vec2 wheelDistance{};
    Vec2 dragStartPointer{};
    Vec2 dragStartContent{};
    Vec2 lastContentPosition{};
    Vec2 reportedPosition{-1, -1};
    bool dragging = false;
};
