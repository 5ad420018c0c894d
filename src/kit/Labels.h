#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "kit/Art.h"
#include "kit/Caption.h"

// Type. Every text shrinks to stay inside the room that it was given.
namespace kit {

// One line. The position of a left- or right-aligned label is that of its left or right end.
Text& Label(Node& parent, std::string name, Vec2 position, float width, Caption caption, TextStyle style = kBody);
// Lines that wrap in a box; left-aligned ones start at its top.
Text& Paragraph(Node& parent, std::string name, Vec2 position, Vec2 size, Caption caption, TextStyle style = kBody);
// A panel's message: as wide as the panel, less its margins.
Text& Paragraph(Node& panel, Vec2 position, Caption caption);

// Sets a name or other words that the player chose, which may be longer than any label expects. Rather than shrink
// below the label's smallest size, they are cut short and end in an ellipsis.
void SetShortened(Text& text, std::string_view words);
// Readies a label for players' names, set through SetShortened: a long name shrinks no further than `leastSize`, the
// small print's unless a narrow label needs a little less, and is cut short beyond that.
Text& HoldsNames(Text& label, float leastSize = kSmall.size);

// A banner with folded ends, for a title. The banner is the parent of the text's node.
Text& Ribbon(Node& parent, Vec2 position, float width, Caption caption, Hue hue = Hue::Orange);

struct AmountParts {
    Node& node;
    Image& icon;
    Text& text;
};

// An icon and a number, which stay centred together as the number changes.
AmountParts Amount(Node& parent, std::string name, Vec2 position, Art icon, Caption caption = {},
                   TextStyle style = kBody);

}  // namespace kit
