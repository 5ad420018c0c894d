#pragma once

#include "engine/scene/Node.h"

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The screen as the game sees it. The window letterboxes the canvas, so this is the same portrait screen without
// insets whatever shape the window has.
namespace Screen {

constexpr Vec2 Size() {
    return kCanvasSize;
}
// From the screen's bottom left.
constexpr Rect SafeArea() {
    return {{0, 0}, Size()};
}
constexpr ScreenOrientation Orientation() {
    return ScreenOrientation::Portrait;
}

}  // namespace Screen
