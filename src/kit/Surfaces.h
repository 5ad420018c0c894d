#pragma once

#include <string>

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "kit/Art.h"
#include "kit/Caption.h"

// What widgets lie on, from the whole screen down to a card. The builders that take a dialog's root make it cover the
// canvas and stop the pointer, and return its "Content" node, which is what opens and closes.
namespace kit {

// A full screen on the backdrop.
Node& Screen(Node& root);
// Content that floats over the dimmed screen behind it.
Node& Overlay(Node& root, Color shade = kShade);
// A framed panel over the dimmed screen, with a ribbon across its top edge that reaches 50 units into it.
Node& Panel(Node& root, Vec2 size, Caption title, Hue hue = Hue::Orange);
Node& Panel(Node& root, Vec2 size);
Text& TitleOf(Node& panel);

// The night sky with its drifting pattern, over the whole of `parent`.
Image& Backdrop(Node& parent, Color tint = kWhite);
// A raised section of a screen.
Image& Tray(Node& parent, std::string name, Vec2 position, Vec2 size);
// A hollow in a panel or tray.
Image& Well(Node& parent, std::string name, Vec2 position, Vec2 size);
Image& Card(Node& parent, std::string name, Vec2 position, Vec2 size, Hue hue = Hue::Indigo);

}  // namespace kit
