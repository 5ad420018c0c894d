/*
 * Sets up what a dialog stands on. Screen and Overlay cover the root with a backdrop or a shade
 * and then call CoverCanvas for the content node. Panel cuts that node down to a framed box, to
 * which the titled form adds a ribbon. Tray, Well and Card only choose a sprite for Picture.
 */
#include "kit/Surfaces.h"

#include "kit/Labels.h"
#include "kit/Pictures.h"

namespace kit {

namespace {

Node& CoverCanvas(Node& root) {
    root.Stretch().catchesPointer = true;
    return root.AddChild("Content", {}, kCanvasSize);
}

}  // namespace

Node& Screen(Node& root) {
    // The backdrop goes in before the content, so that it lies behind.
    Backdrop(root);
    return CoverCanvas(root);
}

Node& Overlay(Node& root, Color shade) {
    root.Add<Image>(nullptr, shade);
    return CoverCanvas(root);
}

Node& Panel(Node& root, Vec2 size) {
    Node& panel = Overlay(root).SetSize(size);
    panel.Add<Image>(Art("panel").sprite);
    panel.catchesPointer = true;
    return panel;
}

Node& Panel(Node& root, Vec2 size, Caption title, Hue hue) {
    // What the ribbon leaves of each corner is the room for a close button.
    constexpr float kCorner = 66, kWidestRibbon = 500;
    Node& panel = Panel(root, size);
    // A panel 600 wide gets a ribbon of 468, and one 700 wide is held to 500.
    Ribbon(panel, {0, size.y / 2 - 6}, std::min(size.x - 2 * kCorner, kWidestRibbon), std::move(title), hue);
    return panel;
}

Text& TitleOf(Node& panel) {
    return Ref<Node>(panel.Find("Ribbon/Title"))->Require<Text>();
}

Image& Backdrop(Node& parent, Color tint) {
    // A shaken screen must not show the backdrop's edge.
    constexpr Vec2 kBleed{-24, -24};
    Image& sky = Picture(parent, "Backdrop", {}, "sky", {}, tint);
    // The negative inset reaches 24 units past the parent on each side, and the pattern, stretched
    // over this node, covers the same area.
    sky.node.Stretch(kBleed);
    Image& pattern = Picture(sky.node, "Pattern", {}, "dots", {}, kWhite.WithAlpha(0.05f));
    pattern.node.Stretch();
    pattern.tiled = true;
    pattern.scrollSpeed = {0.04f, 0.04f};
    return sky;
}

Image& Tray(Node& parent, std::string name, Vec2 position, Vec2 size) {
    return Picture(parent, std::move(name), position, "tray", size);
}

Image& Well(Node& parent, std::string name, Vec2 position, Vec2 size) {
    return Picture(parent, std::move(name), position, "well", size);
}

Image& Card(Node& parent, std::string name, Vec2 position, Vec2 size, Hue hue) {
    return Picture(parent, std::move(name), position, SpriteOf(Shape::Card, hue), size);
}

}  // namespace kit
