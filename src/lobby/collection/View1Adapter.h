#pragma once

#include "engine/scene/Node.h"
#include "engine/window/Screen.h"

// Moves the collection page's tabs and its content up on a screen that is taller than the ideal one.
class View1Adapter : public Component {
public:
    Ref<Node> menu, content;

    void OnStarted() override {
        constexpr float kIdealRatio = 0.5622189f;
        const bool isTall = Screen::Size().x / Screen::Size().y < kIdealRatio;
        menu->SetAnchoredPosition({0, isTall ? -30 : -120});
        content->SetAnchoredPosition({0, isTall ? -100 : -200});
    }
};
