/*
 * Draws the stage into a hidden window and reads it back as pixels, without presenting it. Video
 * must start before the window opens, and the renderer needs the window.
 */
#include "engine/window/Offscreen.h"

#include "engine/draw/Sdl.h"

namespace {

SdlSubsystem StartOffscreenVideo() {
    // The override priority wins even over SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this window's events, so a signal must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return {SDL_INIT_VIDEO, "cannot draw offscreen"};
}

std::shared_ptr<SDL_Window> OpenHiddenWindow(int height) {
    // Rounded up, so that the height alone decides the canvas's scale.
    const auto width = static_cast<int>(std::ceil(height * kCanvasSize.x / kCanvasSize.y));
    return Sdl::Own(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN), SDL_DestroyWindow,
                    "cannot draw offscreen");
}

}  // namespace

Offscreen::Offscreen(int height) : video(StartOffscreenVideo()), window(OpenHiddenWindow(height)), renderer(*window) {}

Pixels Offscreen::Capture() {
    renderer.Build();
    renderer.Submit();
    return renderer.ReadCanvas();
}
