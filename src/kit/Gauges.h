#pragma once

#include <concepts>
#include <string>

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"
#include "kit/Art.h"
#include "kit/Caption.h"

// Widgets that show a number.
namespace kit {

struct CounterParts {
    Node& node;
    // A pill's icon, or a badge's disc.
    Image& image;
    Text& text;
};

// A balance: a dark capsule with an icon over its left end.
CounterParts Pill(Node& parent, std::string name, Vec2 position, float width, Art icon, Caption caption = {});
// A level or a count on a disc.
CounterParts Badge(Node& parent, std::string name, Vec2 position, float diameter, Hue hue, Caption caption = {});

struct GrooveParts {
    Node& node;
    // The room inside the groove. The fill is anchored to its left end, so its width is all that changes.
    Node& track;
    Image& fill;
    Text& label;
};

// A bar for code that sets the fill's width itself. It starts full.
GrooveParts Groove(Node& parent, std::string name, Vec2 position, Vec2 size, Hue hue);

// Makes the fill follow the node that is returned, for a slider to stretch.
Node& StretchFill(const GrooveParts& groove);

template <class SliderType>
struct BarParts {
    SliderType& slider;
    Image& fill;
    Text& label;
};

// A progress bar with a label over it.
template <std::derived_from<Slider> SliderType = Slider>
BarParts<SliderType> Bar(Node& parent, std::string name, Vec2 position, Vec2 size, Hue hue) {
    const GrooveParts groove = Groove(parent, std::move(name), position, size, hue);
    auto& slider = groove.node.Add<SliderType>();
    slider.SetFillRect(StretchFill(groove));
    return {slider, groove.fill, groove.label};
}

}  // namespace kit
