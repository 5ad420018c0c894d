#pragma once

#include <memory>

#include "engine/window/Renderer.h"
#include "engine/window/SdlSubsystem.h"

// A window that nobody sees and that needs no display, for screenshots and benchmarks of a headless run.
class Offscreen {
public:
    // The width follows from the canvas's shape.
    explicit Offscreen(int height = static_cast<int>(kCanvasSize.y));

    Renderer& GetRenderer() { return renderer; }
    // The stage as it is now.
    Pixels Capture();

private:
    SdlSubsystem video;
    std::shared_ptr<SDL_Window> window;
    Renderer renderer;
};
