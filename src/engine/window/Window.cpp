/*
 * Opens the desktop window and runs the game in it. Each round of Run hands SDL's waiting events
 * to Handle, which queues them for Input or passes them to the engine, then runs one engine frame,
 * draws it and sleeps until the next is due. In the background it draws nothing and runs at a
 * slower pace. Pointer positions are turned into canvas coordinates on the way in.
 */
#include "engine/window/Window.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/draw/Sdl.h"
#include "engine/ui/Input.h"

namespace {

// Leaves room for the title bar and a little air.
constexpr float kShareOfDesktop = 0.9f;
constexpr glm::ivec2 kSmallestWindow{225, 400};
constexpr double kBackgroundFrameSeconds = 0.05;

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
};

SdlSubsystem StartDesktopVideo() {
    // Left to itself, SDL falls back to a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    // By default SDL asks the window manager to suspend compositing, which would affect the rest
    // of the desktop.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return {SDL_INIT_VIDEO, "there is no display to open a window on"};
}

std::shared_ptr<SDL_Window> OpenDesktopWindow(const std::string& title) {
    // The canvas's own size stands in if the desktop's cannot be read.
    SDL_Rect desktop{0, 0, static_cast<int>(kCanvasSize.x), static_cast<int>(kCanvasSize.y)};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / kCanvasSize;
    // One scale for both sides keeps the canvas's shape, so a new window has next to no bars.
    const glm::ivec2 size(glm::round(kCanvasSize * std::min(room.x, room.y)));
    return Sdl::Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                     SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                    SDL_DestroyWindow, "cannot open a window");
}

void QueueKeyPress(const SDL_KeyboardEvent& press) {
    // Holding Escape goes back only once, while the editing keys below do repeat, so that a held
    // Backspace goes on deleting.
    if (press.keysym.sym == SDLK_ESCAPE && !press.repeat) Input::QueueBack();
    for (const auto& [code, key] : kEditKeys) {
        if (press.keysym.sym == code) Input::QueueKey(key);
    }
}

// The desktop's input method is wanted only while a field takes typing.
void FollowTextFocus() {
    const bool wanted = Input::Focus();
    // SDL is called only when the state has to change, not in every frame.
    if (wanted != static_cast<bool>(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

Window::Window(const std::string& title, Sprite icon)
    : video(StartDesktopVideo()), window(OpenDesktopWindow(title)), renderer(*window) {
    // The icon is cut from the renderer's atlas pages, so the renderer must exist first. The
    // window stays hidden until its icon and smallest size are set.
    if (icon) SDL_SetWindowIcon(window.get(), Sdl::View(renderer.Pages().Cut(*icon.Entry())).get());
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_ShowWindow(window.get());
}

void Window::Run(Engine& engine) {
    using Steady = std::chrono::steady_clock;
    for (Steady::time_point due = Steady::now(); !Engine::IsQuitRequested(); std::this_thread::sleep_until(due)) {
        // The queue is emptied before the frame, so that the frame can act on the latest input.
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
        engine.Frame();
        if (!engine.IsInBackground()) {
            FollowTextFocus();
            renderer.Build();
            renderer.Submit();
            renderer.Present();
        }
        // With a pace of 0.05, a frame due at 10.00 and done at 10.02 is followed by one at 10.05.
        // If it is done only at 10.08, the next is due at once and later ones count from there.
        const std::chrono::duration<double> pace(engine.IsInBackground() ? kBackgroundFrameSeconds
                                                                         : Time::kFrameSeconds);
        // A late frame is not made up for with a burst of quick ones.
        due = std::max(due + std::chrono::duration_cast<Steady::duration>(pace), Steady::now());
    }
}

void Window::Handle(const SDL_Event& event, Engine& engine) const {
    switch (event.type) {
        case SDL_QUIT: return Engine::RequestQuit();
        // Any window event reads the minimised flag afresh, so the kinds of event need not be told
        // apart.
        case SDL_WINDOWEVENT: return engine.SetInBackground(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED);
        case SDL_MOUSEMOTION: return Input::QueuePointerMove(ToCanvas(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::QueuePointerDown(ToCanvas(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::QueuePointerUp(ToCanvas(event.button.x, event.button.y));
            return;
        // Touchpads and fine wheels report parts of a step, which the whole-number field would
        // lose.
        case SDL_MOUSEWHEEL: return Input::QueueWheel(event.wheel.preciseY);
        case SDL_KEYDOWN: return QueueKeyPress(event.key);
        case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
        default: return;
    }
}

Vec2 Window::ToCanvas(int x, int y) const {
    // On a high-density display the mouse counts in coarser units than the pixels.
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // In a window 400 units wide with 800 pixels, an x of 100 becomes pixel 200.
    const Vec2 pixel = Vec2(x, y) * renderer.OutputSize() / Vec2(size);
    const Rect viewport = renderer.Viewport();
    // The canvas has its origin in the middle and y pointing up, while SDL counts down from the
    // top left. The viewport's top left corner thus becomes minus half the canvas's width and plus
    // half its height; a point on the bars lies beyond those halves.
    return (pixel - viewport.Centre()) / viewport.Size() * kCanvasSize * Vec2(1, -1);
}
