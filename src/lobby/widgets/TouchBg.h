#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

// A background that reports taps, silently and without a button's guard.
class TouchBg : public Component, public PressHandler {
public:
    ActionList<> MyEvent;

    TouchBg() { node.catchesPointer = true; }

    void OnPointerClick(const PointerEvent&) override { MyEvent(); }
};
