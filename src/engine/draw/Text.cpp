/*
 * Lays a text out only when it is needed, and draws its letters in up to three passes. Refresh
 * arranges the shared layout and finds the size that fits; the public measures and DrawLetters go
 * through it first. BlockEms and FitsAt describe whatever was arranged last, so they hold for a
 * given size only after Arrange has run for it.
 */
#include "engine/draw/Text.h"

#include <limits>

#include "engine/draw/DrawList.h"
#include "engine/draw/Font.h"
#include "engine/scene/Node.h"

namespace {

// The height of a single line in ems. Capitals are centred in it, so a label looks centred on its button.
constexpr float kLineHeight = 1.15f;
// A text fits a rectangle that was sized to it, whatever the rounding.
constexpr float kFitTolerance = 0.05f;
constexpr float kShrinkPrecision = 0.25f;
constexpr float kUnlimitedWidth = std::numeric_limits<float>::infinity();

float ShareToTheLeft(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
}

float ShareBelow(VerticalAlign align) {
    return align == VerticalAlign::Bottom ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
}

}  // namespace

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    // The text is not among the constraints that Refresh compares, so a change to it must force a
    // new layout here.
    laidOutFor.reset();
}

Vec2 Text::PreferredSize() const {
    Refresh();
    return preferredSize;
}

float Text::FittedSize() const {
    Refresh();
    return fittedSize;
}

Rect Text::TextRect() const {
    Refresh();
    const Vec2 block = BlockEms() * fittedSize;
    const Vec2 share{ShareToTheLeft(align), ShareBelow(verticalAlign)};
    // The leftover room is shared out by alignment. It is negative for a text that is too large,
    // so a centred one sticks out equally on both sides.
    const Vec2 bottomLeft = node.LocalRect().min + (node.Size() - block) * share;
    return {bottomLeft, bottomLeft + block};
}

bool Text::Overflows() const {
    return !FitsAt(FittedSize());
}

void Text::Refresh() const {
    const Constraints constraints{node.Size(), size, minSize, lineSpacing, wrap, shrinkToFit};
    if (laidOutFor == constraints) return;
    // The preferred width is that of the unwrapped text, so it must be read before Arrange wraps
    // the same layout.
    layout.Arrange(text, kUnlimitedWidth);
    preferredSize.x = layout.Width() * size;
    Arrange(size);
    preferredSize.y = BlockEms().y * size;
    fittedSize = size;
    laidOutFor = constraints;
    if (!shrinkToFit || FitsAt(size)) return;

    // The smallest size is taken without a test, so the text may still overflow there.
    fittedSize = std::min(minSize, size);
    // Halves the gap between a size that is accepted and one that is too large. From 20 to 40 it
    // takes seven trials to come within 0.25.
    for (float tooLarge = size; tooLarge - fittedSize > kShrinkPrecision;) {
        const float trial = (fittedSize + tooLarge) / 2;
        Arrange(trial);
        (FitsAt(trial) ? fittedSize : tooLarge) = trial;
    }
    // The last trial may have been one that did not fit, which would leave the layout wrapped for
    // the wrong size.
    Arrange(fittedSize);
}

// Lines that do not wrap are the same at every size.
void Text::Arrange(float emSize) const {
    // The layout works in ems, so a box 200 wide at size 20 gives about 10. Without a width the
    // unwrapped layout from Refresh stays.
    if (wrap && node.Size().x > 0) layout.Arrange(text, (node.Size().x + kFitTolerance) / emSize);
}

bool Text::FitsAt(float emSize) const {
    const Vec2 box = node.Size();
    const Vec2 excess = BlockEms() * emSize - box;
    // A side of zero sets no limit.
    return !layout.SplitsAWord() && (box.x <= 0 || excess.x <= kFitTolerance) &&
           (box.y <= 0 || excess.y <= kFitTolerance);
}

Vec2 Text::BlockEms() const {
    // Counts at least one line, as subtracting from zero would wrap round. Three lines with a
    // spacing of 1.2 are 1.15 + 2.4 = 3.55 ems high.
    const auto furtherLines = static_cast<float>(std::max<size_t>(layout.Lines().size(), 1) - 1);
    return {layout.Width(), kLineHeight + furtherLines * lineSpacing};
}

void Text::Draw(DrawList& list) const {
    // Later passes cover earlier ones, so the shadow comes first and the letters last.
    if (shadow > 0) DrawLetters(list, shadow, outline, outlineColor);
    if (outline > 0) DrawLetters(list, 0, outline, outlineColor);
    DrawLetters(list, 0, 0, color.WithAlpha(1));
}

void Text::DrawLetters(DrawList& list, float drop, float grow, Color tint) const {
    const Rect block = TextRect();
    // Puts the baseline 0.94 ems below the top, which leaves 0.21 ems both above the capitals and
    // below them.
    float baseline = block.max.y - ((kLineHeight + Font::kCapHeight) / 2 + drop) * fittedSize;
    for (const TextLayout::Line& line : layout.Lines()) {
        const float left = block.min.x + (block.Size().x - line.width * fittedSize) * ShareToTheLeft(align);
        for (size_t i = line.begin; i < line.end; ++i) {
            const auto [character, x] = layout.Letters()[i];
            if (character != U' ') list.AddGlyph(character, {left + x * fittedSize, baseline}, fittedSize, grow, tint);
        }
        baseline -= lineSpacing * fittedSize;
    }
}
