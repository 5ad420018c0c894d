#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/Graphic.h"
#include "engine/draw/TextLayout.h"

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// A UTF-8 label in its node's rectangle, in the game's outlined type. It is laid out only when it is drawn or
// measured, so setting it often is cheap.
class Text : public Graphic {
public:
    // The height of an em, in canvas units.
    float size = 28;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // From one baseline to the next, in ems.
    float lineSpacing = 1.25f;
    // Breaks lines at the rectangle's width.
    bool wrap = false;
    // Uses a smaller size, down to `minSize`, when the text would leave the rectangle. A side of zero is no limit.
    bool shrinkToFit = false;
    float minSize = 10;

    // The ink around the letters and how far it drops below them, both in ems; 0 for none.
    float outline = 0.11f;
    float shadow = 0.05f;
    Color outlineColor = Color::Hex(0x15112B);

    Text() = default;
    explicit Text(std::string_view text, float size = 28, Color tint = kWhite) : size(size), text(text) {
        color = tint;
    }

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    // At full size: the width without wrapping, and the height at the node's present width.
    Vec2 PreferredSize() const override;
    // The size that is drawn, after shrinking.
    float FittedSize() const;
    // The rectangle that the lines take up, in the node's local space.
    Rect TextRect() const;
    // Some of the text lies outside the node's rectangle, or a word had to be split.
    bool Overflows() const;

    void Draw(DrawList& list) const override;

private:
    // All that a layout depends on besides the text.
    struct Constraints {
        Vec2 box;
        float size, minSize, lineSpacing;
        bool wrap, shrinkToFit;

        bool operator==(const Constraints&) const = default;
    };

    void Refresh() const;
    void Arrange(float emSize) const;
    bool FitsAt(float emSize) const;
    Vec2 BlockEms() const;
    void DrawLetters(DrawList& list, float drop, float grow, Color tint) const;

    std::string text;
    mutable TextLayout layout;
    mutable std::optional<Constraints> laidOutFor;
    mutable float fittedSize = 0;
    mutable Vec2 preferredSize{};
};
