#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

// A value shown as a bar that fills from the left. Most are progress bars; an interactable one follows the pointer.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    ActionList<float> onValueChanged;

    float Value() const { return value; }
    // Clamps to the slider's range.
    void SetValue(float newValue);
    float NormalizedValue() const;

    // The fill is stretched over the value's share of its parent, and is hidden while that is nothing.
    Node* FillRect() const { return fillRect; }
    void SetFillRect(Node& fill);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable);

    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    bool TakesDrag(const PointerEvent&) const override { return interactable; }
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    bool TakesPress() const override { return interactable; }

private:
    void Follow(const PointerEvent& event);
    void ShowValue();

    Ref<Node> fillRect;
    float value = 0;
    bool interactable = false;
};
