#pragma once

#include "engine/scene/Node.h"
#include "engine/window/Screen.h"

// The lobby's shop page. It hangs the shops under the top bar, which covers less of the page on a tall screen.
class MainDialog_View0 : public Component {
public:
    Ref<Node> content;

    void OnStarted() override {
        const bool isWide = Screen::Size().x / Screen::Size().y >= kCanvasSize.x / kCanvasSize.y;
        content->SetAnchoredPosition({0, isWide ? -120 : -30});
    }
};
