#pragma once

#include <memory>
#include <string>

#include "engine/draw/Sprite.h"
#include "engine/window/Renderer.h"
#include "engine/window/SdlSubsystem.h"

class Engine;
union SDL_Event;

// The desktop window that stands in for the phone: the mouse is the finger, Escape the back key, and a minimised
// window is a game in the background. It may be any size; the canvas is letterboxed in it.
class Window {
public:
    // Throws when there is no display.
    Window(const std::string& title, Sprite icon);

    // Plays at 60 frames a second until the window is closed, a signal asks for the end, or the game does.
    void Run(Engine& engine);

private:
    void Handle(const SDL_Event& event, Engine& engine) const;
    Vec2 ToCanvas(int x, int y) const;

    SdlSubsystem video;
    std::shared_ptr<SDL_Window> window;
    Renderer renderer;
};
