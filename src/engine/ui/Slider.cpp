/*
 * Keeps a value within its range and shows it as the width of a fill. Code and the pointer both go
 * through SetValue, which redraws the fill before it tells the listeners.
 */
#include "engine/ui/Slider.h"

#include <utility>

void Slider::SetValue(float newValue) {
    // Progress towards a goal of nothing arrives as 0 / 0.
    newValue = std::isnan(newValue) ? minValue : std::max(minValue, std::min(newValue, maxValue));
    const bool changed = std::exchange(value, newValue) != newValue;
    ShowValue();
    if (changed) onValueChanged(value);
}

float Slider::NormalizedValue() const {
    // The range can be changed after the value was set, hence the clamp here too.
    return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::SetFillRect(Node& fill) {
    fillRect = fill.Stretch();
    ShowValue();
}

void Slider::SetInteractable(bool isInteractable) {
    interactable = node.catchesPointer = isInteractable;
}

void Slider::Follow(const PointerEvent& event) {
    const Node& track = fillRect ? *fillRect->Parent() : node;
    const Rect rect = track.LocalRect();
    if (!interactable || rect.IsEmpty()) return;
    // A quarter of the way along the track, a range of 0 to 8 gives 2.
    SetValue(std::lerp(minValue, maxValue, (event.PositionIn(track).x - rect.min.x) / rect.Size().x));
}

void Slider::ShowValue() {
    if (!fillRect) return;
    const float share = NormalizedValue();
    fillRect->SetAnchors({0, 0}, {share, 1}).SetActive(share > 0);
}
