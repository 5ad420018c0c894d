#include "engine/draw/TextLayout.h"

#include <bit>
#include <optional>

#include "engine/draw/Font.h"

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kIdeographicSpace = 0x3000;

char32_t TakeCharacter(std::string_view& text) {
    const auto take = [&] {
        const auto byte = static_cast<uint8_t>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const uint8_t lead = take();
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;
    char32_t character = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (take() & 0x3F);
    }
    return character;
}

bool IsBlank(char32_t character) {
    return character == U' ' || character == kIdeographicSpace;
}

// Chinese and Japanese have no spaces, and may break after any character. A hyphen joins its word rather than ending
// it: "Co-op" is one word, and moves to the next line whole or is split like any other word too long for its line.
bool MayBreakAfter(char32_t character) {
    return character == U' ' || character >= kIdeographicSpace;
}

}  // namespace

void TextLayout::Arrange(std::string_view text, float maxWidth) {
    letters.clear();
    lines.clear();
    splitsAWord = false;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (character != U'\r') letters.push_back({character == U'\t' ? U' ' : character, 0});
    }
    for (size_t begin = 0; begin < letters.size();) begin = PlaceLine(begin, maxWidth);
}

// Gives the first letter of the next line.
size_t TextLayout::PlaceLine(size_t begin, float maxWidth) {
    std::optional<size_t> lastBreak;
    float pen = 0;
    for (size_t i = begin; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == U'\n') {
            AddLine(begin, i);
            return i + 1;
        }
        if (i > begin) pen += Font::Kerning(letters[i - 1].character, character);
        letters[i].x = pen;
        pen += Font::Advance(character);
        if (pen > maxWidth && i > begin && !IsBlank(character)) {
            splitsAWord |= !lastBreak;
            size_t end = lastBreak.value_or(i);
            while (end > begin && IsBlank(letters[end - 1].character)) --end;
            AddLine(begin, end);
            return lastBreak.value_or(i);
        }
        if (MayBreakAfter(character)) lastBreak = i + 1;
    }
    AddLine(begin, letters.size());
    return letters.size();
}

void TextLayout::AddLine(size_t begin, size_t end) {
    const float width = end > begin ? letters[end - 1].x + Font::Advance(letters[end - 1].character) : 0;
    lines.push_back({begin, end, width});
}

float TextLayout::Width() const {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &Line::width).width;
}
