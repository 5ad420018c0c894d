/*
 * Builds buttons in layers: the plainest Button draws a face and hands it to Tappable, and the
 * other builders add a label, an icon or a price as children of that face. Their sizes follow from
 * the style, largely through TypeFor and FaceWidth. LabelOf and IconOf find children by name, so
 * the names given here have to match theirs.
 */
#include "kit/Buttons.h"

#include "kit/Labels.h"
#include "kit/Pictures.h"

namespace kit {

namespace {

// The lip along a button's lower edge pushes the middle of its face up.
constexpr Vec2 kFaceMiddle{0, 5};
constexpr float kFaceMargin = 18;

TextStyle TypeFor(ButtonStyle style) {
    // A height of 96 gives type of 12 + 24 = 36, and 74 gives 30.5, which rounds up to 31.
    return {std::round(12 + style.size.y * 0.25f)};
}

float FaceWidth(ButtonStyle style) {
    return style.size.x - 2 * kFaceMargin;
}

}  // namespace

::Button& Button(Node& parent, std::string name, Vec2 position, ButtonStyle style) {
    Image& face = Picture(parent, std::move(name), position, SpriteOf(Shape::Button, style.hue), style.size);
    // A larger button has rounder corners and a deeper lip.
    face.detailScale = std::clamp(style.size.y / 88, 0.8f, 1.35f);
    return Tappable(face.node);
}

::Button& Button(Node& parent, std::string name, Vec2 position, ButtonStyle style, Caption caption) {
    ::Button& button = Button(parent, std::move(name), position, style);
    Label(button.node, "Label", kFaceMiddle, FaceWidth(style), std::move(caption), TypeFor(style));
    return button;
}

::Button& Button(Node& parent, std::string name, Vec2 position, ButtonStyle style, Art icon, Caption caption) {
    ::Button& button = Button(parent, std::move(name), position, style);
    const float side = style.size.y * 0.58f;
    // On a 250 by 96 face the icon is about 55.7 wide and centred at -79.2, so its left edge falls
    // at -107, right on the margin. The label gives up half a margin, which leaves 4.5 units
    // between the two.
    Icon(button.node, "Icon", kFaceMiddle + Vec2{(side - FaceWidth(style)) / 2, 0}, icon, side);
    Label(button.node, "Label", kFaceMiddle + Vec2{side / 2, 0}, FaceWidth(style) - side - kFaceMargin / 2,
          std::move(caption), TypeFor(style));
    return button;
}

::Button& IconButton(Node& parent, std::string name, Vec2 position, Art icon, ButtonStyle style) {
    ::Button& button = Button(parent, std::move(name), position, style);
    Icon(button.node, "Icon", kFaceMiddle, icon, std::min(style.size.x, style.size.y) * 0.62f);
    return button;
}

::Button& CloseButton(Node& panel, std::string name) {
    ::Button& button = IconButton(panel, std::move(name), {-26, -20}, "close", kTool.Coloured(Hue::Red));
    // The offset of {-26, -20} now counts from the panel's top right corner.
    button.node.SetAnchor({1, 1});
    return button;
}

::Button& Tappable(Node& node) {
    auto& button = node.Add<::Button>();
    button.image = node.Get<Image>();
    return button;
}

PriceButtonParts PriceButton(Node& parent, std::string name, Vec2 position, ButtonStyle style, Art currency,
                             Caption caption) {
    ::Button& button = Button(parent, std::move(name), position, style);
    TextStyle type = TypeFor(style);
    Vec2 lineOffset{};
    // With a caption the type shrinks first and the offset comes from the smaller size: at a
    // height of 110, 40 becomes 30.4 and the lines move about 20 up and down. Without one the
    // price keeps the middle and the full size.
    if (!caption.text.empty()) {
        type = type.Sized(type.size * 0.76f);
        lineOffset.y = type.size * 0.66f;
        Label(button.node, "Label", kFaceMiddle + lineOffset, FaceWidth(style), std::move(caption), type);
    }
    const AmountParts price = Amount(button.node, "Price", kFaceMiddle - lineOffset, currency, {}, type);
    return {button, price.icon, price.text};
}

Text& LabelOf(::Button& button) {
    return Ref<Node>(button.node.Find("Label"))->Require<Text>();
}

Image& IconOf(::Button& button) {
    return Ref<Node>(button.node.Find("Icon"))->Require<Image>();
}

}  // namespace kit
