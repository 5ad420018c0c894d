/*
 * Makes text nodes and the shapes that go with them. Label and the boxed Paragraph end in AddText,
 * which turns shrinking on; Ribbon and Amount build on Label, and Amount turns shrinking off
 * again. SetShortened works on a finished text and relies on its smallest size, which HoldsNames
 * sets beforehand.
 */
#include "kit/Labels.h"

#include "engine/ui/LinearLayout.h"
#include "engine/ui/SizeFitter.h"
#include "kit/Pictures.h"

namespace kit {

namespace {

constexpr float kLineEms = 1.4f;

Text& AddText(Node& node, const Caption& caption, TextStyle style) {
    Text& text = node.Add<Text>(caption.text, style.size, style.color);
    text.align = style.align;
    text.shrinkToFit = true;
    return text;
}

}  // namespace

Text& Label(Node& parent, std::string name, Vec2 position, float width, Caption caption, TextStyle style) {
    Node& node = parent.AddChild(std::move(name), position, {width, style.size * kLineEms});
    if (style.align != TextAlign::Centre) node.SetPivot({style.align == TextAlign::Left ? 0 : 1, 0.5f});
    return AddText(node, caption, style);
}

Text& Paragraph(Node& parent, std::string name, Vec2 position, Vec2 size, Caption caption, TextStyle style) {
    Text& text = AddText(parent.AddChild(std::move(name), position, size), caption, style);
    text.wrap = true;
    text.lineSpacing = 1.35f;
    if (style.align == TextAlign::Left) text.verticalAlign = VerticalAlign::Top;
    return text;
}

Text& Paragraph(Node& panel, Vec2 position, Caption caption) {
    constexpr float kMargin = 44, kHeight = 160;
    return Paragraph(panel, "Message", position, {panel.Size().x - 2 * kMargin, kHeight}, std::move(caption));
}

void SetShortened(Text& text, std::string_view words) {
    constexpr std::string_view kEllipsis = "\u2026";
    text.SetText(words);
    // Each round drops one more character and measures again, so "Anna Lee" may go through "Anna
    // Le…" and "Anna L…" to "Anna…", losing the space as well. Empty words are left alone, and if
    // nothing fits, the ellipsis alone remains.
    for (size_t kept = words.size(); text.Overflows() && kept > 0;) {
        // Back to the start of the last whole character, and the space before it.
        do --kept;
        while (kept > 0 && (static_cast<unsigned char>(words[kept]) & 0xC0) == 0x80);
        while (kept > 0 && words[kept - 1] == ' ') --kept;
        text.SetText(std::string(words.substr(0, kept)) + std::string(kEllipsis));
    }
}

Text& HoldsNames(Text& label, float leastSize) {
    label.minSize = leastSize;
    return label;
}

Text& Ribbon(Node& parent, Vec2 position, float width, Caption caption, Hue hue) {
    constexpr float kHeight = 100, kEndWidth = 56;
    // The ends hang lower than the face that carries the words.
    constexpr Vec2 kFaceCentre{0, 12};
    Node& ribbon = Picture(parent, "Ribbon", position, SpriteOf(Shape::Ribbon, hue), {width, kHeight}).node;
    // TitleOf finds this text by the path "Ribbon/Title", so neither name can change on its own.
    return Label(ribbon, "Title", kFaceCentre, width - 2 * kEndWidth, std::move(caption), kTitle);
}

AmountParts Amount(Node& parent, std::string name, Vec2 position, Art icon, Caption caption, TextStyle style) {
    Node& row = parent.AddChild(std::move(name), position);
    row.Add<RowLayout>(style.size * 0.25f);
    Image& picture = Icon(row, "Icon", {}, icon, style.size * 1.3f);
    Text& text = Label(row, "Text", {}, 0, std::move(caption), style);
    // The label is made with a width of 0, which leaves no room to shrink into. The fitter gives
    // it the width of its words instead, and the row places icon and text by that.
    text.shrinkToFit = false;
    text.node.Add<SizeFitter>(FitAxes::Width);
    return {row, picture, text};
}

}  // namespace kit
