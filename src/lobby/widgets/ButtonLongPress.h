#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

// Tells a hold from a tap, and can repeat, ever faster, for as long as the hold lasts.
class ButtonLongPress : public Component, public PressHandler {
public:
    float holdTime = 0.5f;
    bool isRepeat = false;
    // With `acc`, each wait between repeats is `factor` shorter than the last, from `repeatRate` down to `minRate`.
    bool acc = true;
    float repeatRate = 0.2f;
    float minRate = 0;
    float factor = 0.02f;

    // Hears the button's node, and true for a plain tap.
    Action<Node&, bool> onLongPress;
    Action<> onPointerDown;
    Action<> onPointerUp;

    ButtonLongPress() { node.catchesPointer = true; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { co.Stop(); }
    void OnDeactivated() override { co.Stop(); }

private:
    Routine Hold();
    void LongPress();

    bool isNormalClick = true;
    RoutineHandle co;
};
