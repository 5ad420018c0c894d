#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// A text broken into lines. All measures are in ems, so one layout serves every size.
class TextLayout {
public:
    struct Letter {
        char32_t character;
        // From the start of its line.
        float x;
    };
    struct Line {
        size_t begin, end;
        float width;
    };

    // Breaks at line feeds, and between words where a line would pass `maxWidth`. Bytes that are not UTF-8 become
    // replacement characters.
    void Arrange(std::string_view text, float maxWidth);

    const std::vector<Letter>& Letters() const { return letters; }
    const std::vector<Line>& Lines() const { return lines; }
    float Width() const;
    // A word was wider than a whole line and had to be split.
    bool SplitsAWord() const { return splitsAWord; }

private:
    size_t PlaceLine(size_t begin, float maxWidth);
    void AddLine(size_t begin, size_t end);

    std::vector<Letter> letters;
    std::vector<Line> lines;
    bool splitsAWord = false;
};
