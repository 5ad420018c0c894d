#pragma once

#include <string>

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "kit/Art.h"
#include "kit/Caption.h"

// Things to tap. Type and icons are sized from the button's height.
namespace kit {

// A face with nothing on it yet.
::Button& Button(Node& parent, std::string name, Vec2 position, ButtonStyle style);
::Button& Button(Node& parent, std::string name, Vec2 position, ButtonStyle style, Caption caption);
// An icon at the left of the words.
::Button& Button(Node& parent, std::string name, Vec2 position, ButtonStyle style, Art icon, Caption caption);
::Button& IconButton(Node& parent, std::string name, Vec2 position, Art icon, ButtonStyle style = kTool);
// The red cross on a panel's top right corner.
::Button& CloseButton(Node& panel, std::string name = "btnClose");
// Turns a card, a picture or a bare area into a button.
::Button& Tappable(Node& node);

struct PriceButtonParts {
    ::Button& button;
    Image& currency;
    Text& price;
};

// A price, under a caption if there is one; for both lines the button should be about 110 high.
PriceButtonParts PriceButton(Node& parent, std::string name, Vec2 position, ButtonStyle style, Art currency,
                             Caption caption = {});

Text& LabelOf(::Button& button);
Image& IconOf(::Button& button);

}  // namespace kit
