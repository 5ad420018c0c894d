/*
 * Checks text from decoding to fitting. LinesOf runs the layout alone and turns each line's range
 * of letters back into a string, so line breaks can be compared directly. The Text tests then
 * change a component's text, size or node and ask again for its preferred size, its fitted size
 * and whether it overflows, which must follow each change.
 */
#include <gmock/gmock.h>

#include "engine/draw/Font.h"
#include "engine/draw/Text.h"
#include "support/EngineTest.h"

namespace {

std::vector<std::u32string> LinesOf(std::string_view text, float maxWidth) {
    TextLayout layout;
    layout.Arrange(text, maxWidth);
    std::vector<std::u32string> lines;
    for (const auto& line : layout.Lines()) {
        auto& characters = lines.emplace_back();
        for (size_t i = line.begin; i < line.end; ++i) characters += layout.Letters()[i].character;
    }
    return lines;
}

TEST(TextLayoutTest, BreaksLinesAndDecodes) {
    // The room is 5.1 zeros wide, enough for five with a little to spare for rounding. Spaces at a
    // break vanish, an empty line is kept, and a carriage return with a newline breaks once.
    // Damaged UTF-8 becomes one replacement character per broken sequence, without swallowing the
    // valid letter after it.
    const std::pair<std::string_view, std::vector<std::u32string>> cases[] = {
        {"", {}},
        {"00 00   00", {U"00 00", U"00"}},
        {"0\n\n0\r\n0", {U"0", U"", U"0", U"0"}},
        // A hyphenated word moves whole, or is split only where it is too long for a line of its own.
        {"0 00-00", {U"0", U"00-00"}},
        {"000-000", {U"000-0", U"00"}},
        {"0000000", {U"00000", U"00"}},
        {"é€😀", {U"é€😀"}},
        {"\xFF\xE2\x82", {U"\uFFFD\uFFFD"}},
        {"\xC3z", {U"\uFFFDz"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(text, 5.1f * Font::Advance(U'0')), lines) << text;
    // However narrow the room, every line takes a letter.
    EXPECT_THAT(LinesOf("ab", 0), testing::ElementsAre(U"a", U"b"));
}

TEST(FontTest, KernsPairsAndDrawsAMissingCharacterAsABox) {
    EXPECT_LT(Font::Kerning(U'A', U'V'), -0.01f);
    const Pixels box = Font::Rasterise(U'\U0001F600', 40, 0).pixels;
    // Opaque near the left edge and clear in the middle: an outline, not a filled block.
    EXPECT_EQ(box.At(2, box.height / 2).a, 255);
    EXPECT_EQ(box.At(box.width / 2, box.height / 2).a, 0);
}

using TextTest = EngineTest;

TEST_F(TextTest, PreferredSizeFollowsTheTextItsSizeAndItsRoom) {
    auto& text = stage.AddChild("Label").Add<Text>("merge two dice", 20);
    const Vec2 oneLine = text.PreferredSize();
    text.size = 40;
    EXPECT_EQ(text.PreferredSize(), oneLine * 2.0f);

    text.wrap = true;
    text.node.SetSize(text.PreferredSize());
    EXPECT_FALSE(text.Overflows());
    // One unit too narrow for a single line, so the text wraps. The height is exactly one line at
    // size 40, and the second line needs lineSpacing * size more.
    text.node.SetSize({oneLine.x * 2 - 1, oneLine.y * 2});
    EXPECT_TRUE(text.Overflows());
    EXPECT_FLOAT_EQ(text.PreferredSize().y, oneLine.y * 2 + text.lineSpacing * text.size);

    text.SetText("merge");
    EXPECT_FALSE(text.Overflows());
}

TEST_F(TextTest, ShrinksNoMoreThanItMust) {
    auto& text = stage.AddChild("Label", {}, {200, 300}).Add<Text>("Fits", 40);
    text.shrinkToFit = true;
    EXPECT_EQ(text.FittedSize(), 40);

    // Wrapping or not, a long word shrinks instead of being split.
    text.SetText("Metastasising");
    for (const bool wrap : {false, true}) {
        text.wrap = wrap;
        EXPECT_FALSE(text.Overflows());
        // The longest side must end up just within the 200 units, between 197.9 and 200.1; a
        // smaller result would mean shrinking too far.
        EXPECT_NEAR(text.TextRect().Size().x, 199, 1.1);
    }

    text.node.SetSize({20, 20});
    // Shrinking stops at minSize even if the text still does not fit, and Overflows then says so.
    EXPECT_EQ(text.FittedSize(), text.minSize);
    EXPECT_TRUE(text.Overflows());
}

}  // namespace
