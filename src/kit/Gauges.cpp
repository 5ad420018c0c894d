/*
 * Draws numbers as pills, discs and bars, and returns the parts so that the caller can change them
 * later. Groove makes a bar whose fill is sized directly. StretchFill then refits that fill to
 * follow a node, which is how Bar in the header joins it to a slider.
 */
#include "kit/Gauges.h"

#include "kit/Labels.h"
#include "kit/Pictures.h"

namespace kit {

namespace {

// A capsule keeps its round ends at any height.
Image& Capsule(Node& parent, std::string name, Vec2 position, Art art, Vec2 size) {
    Image& capsule = Picture(parent, std::move(name), position, art, size);
    // An empty art has no height to divide by.
    if (art.sprite) capsule.detailScale = size.y / art.sprite.Size().y;
    return capsule;
}

}  // namespace

CounterParts Pill(Node& parent, std::string name, Vec2 position, float width, Art icon, Caption caption) {
    constexpr float kHeight = 52, kIconSide = 58, kIconInset = 20, kTextLeft = 54, kTextRight = 16;
    Node& pill = Capsule(parent, std::move(name), position, "pill", {width, kHeight}).node;
    // At a width of 200 the icon is centred at -80 and spans -109 to -51, so it juts 9 units out
    // of the capsule, while the text runs from -46 to 84.
    return {pill, Icon(pill, "Icon", {kIconInset - width / 2, 1}, icon, kIconSide),
            Label(pill, "Text", {(kTextLeft - kTextRight) / 2, 1}, width - kTextLeft - kTextRight, std::move(caption))};
}

CounterParts Badge(Node& parent, std::string name, Vec2 position, float diameter, Hue hue, Caption caption) {
    Image& disc = Icon(parent, std::move(name), position, SpriteOf(Shape::Badge, hue), diameter);
    return {disc.node, disc,
            Label(disc.node, "Text", {0, diameter * 0.03f}, diameter * 0.78f, std::move(caption), {diameter * 0.46f})};
}

GrooveParts Groove(Node& parent, std::string name, Vec2 position, Vec2 size, Hue hue) {
    Node& groove = Capsule(parent, std::move(name), position, "groove", size).node;
    const float rim = size.y / 8;
    Node& track = groove.AddChild("Track").Stretch({rim, rim});
    Image& fill = Capsule(track, "Fill", {}, SpriteOf(Shape::Bar, hue), track.Size());
    fill.node.SetAnchor({0, 0.5f}).SetPivot({0, 0.5f});
    return {groove, track, fill, Label(groove, "Label", {0, 1}, size.x - size.y, {}, {size.y * 0.66f})};
}

Node& StretchFill(const GrooveParts& groove) {
    // The round ends are not part of the length, so that the least progress is a bead and not a squashed bar.
    const float ends = groove.track.Size().y;
    Node& span = groove.track.AddChild("Span").Stretch({ends / 2, 0});
    Node& length = span.AddChild("Length").Stretch();
    groove.fill.node.SetParent(length);
    // With a track of 200 by 30 the span is 170 long, and the fill reaches 15 past each end of the
    // length: 200 when full, 30 when empty.
    groove.fill.node.SetPivot({0.5f, 0.5f}).Stretch({-ends / 2, 0});
    return length;
}

}  // namespace kit
