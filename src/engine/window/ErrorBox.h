#pragma once

#include <string>

// A box with a message and a button to close it, for what stops the game before its own screens exist. A player who
// started the game from a menu has no terminal to read the reason on.
namespace ErrorBox {

// Shows `message` under `title` until the player closes it. Without a display, or with a video driver that draws
// nowhere, it does nothing, so that a run without a window never waits for a click.
void Show(const std::string& title, const std::string& message);

}  // namespace ErrorBox
