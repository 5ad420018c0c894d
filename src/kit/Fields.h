#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "kit/Caption.h"

// Areas that the player scrolls or types in.
namespace kit {

// Its `content` is as wide as the view, `length` high, and hangs from the top.
ScrollView& VerticalScroll(Node& parent, std::string name, Vec2 position, Vec2 size, float length);
// Its `content` is as high as the view, `length` wide, and starts at the left.
ScrollView& HorizontalScroll(Node& parent, std::string name, Vec2 position, Vec2 size, float length);
// A vertical scroll whose content stacks its children and grows with them.
ScrollView& ScrollList(Node& parent, std::string name, Vec2 position, Vec2 size, float spacing);

TextInput& TextField(Node& parent, std::string name, Vec2 position, float width, Caption placeholder);

}  // namespace kit
