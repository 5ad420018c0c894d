#include "engine/ui/Button.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/draw/Image.h"

namespace {

// How much of its size a released button regains in a second.
constexpr float kButtonRiseSpeed = 0.7f;

}  // namespace

Button::Button() {
    node.catchesPointer = true;
    image = node.Get<Image>();
}

void Button::Click() {
    if (interactable && IsRunning()) onClick();
}

void Button::OnCreated() {
    if (!image) image = node.Get<Image>();
}

void Button::OnDeactivated() {
    held = false;
    rise.Stop();
    node.SetPressScale(1);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    held = true;
    rise.Stop();
    // At once, so that even the shortest tap is seen.
    node.SetPressScale(pressedScale);
}

void Button::Release() {
    if (std::exchange(held, false)) rise = StartRoutine(Rise());
}

Routine Button::Rise() {
    while (node.PressScale() != 1) {
        co_await kNextFrame;
        node.SetPressScale(std::min(1.0f, node.PressScale() + kButtonRiseSpeed * Time::UnscaledDelta()));
    }
}
