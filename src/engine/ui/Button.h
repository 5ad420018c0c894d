#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

class Image;

// Makes its node something to tap. While it is held the node sinks, with everything on it.
class Button : public Component, public PressHandler {
public:
    ActionList<> onClick;
    // A button that is not interactable still stops the pointer, but does not respond.
    bool interactable = true;
    // The button's face, for code that changes it. Unless set, it is the image on the button's own node.
    Ref<Image> image;
    // How large the button looks while held; 1 for no response, as on a backdrop.
    float pressedScale = 0.93f;

    Button();

    // What a tap does.
    void Click();
    bool IsHeld() const { return held; }

    void OnCreated() override;
    void OnDeactivated() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnPointerExit(const PointerEvent&) override { Release(); }
    void OnPointerClick(const PointerEvent&) override { Click(); }

private:
    void Release();
    Routine Rise();

    bool held = false;
    RoutineHandle rise;
};
