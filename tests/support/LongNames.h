#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/draw/Text.h"
#include "kit/Theme.h"

// Names as the rename takes them, 14 characters at most, for the labels that show a player's or a rival's name.
namespace LongNames {

struct Case {
    std::string_view name;
    bool isShownWhole;
};

// The last two are the widest such names, which may be cut short.
inline constexpr Case kCases[]{{"Pip18d6e1cac2", true}, {"WWWWWWWWWWWWWW", false}, {"骰子骰子骰子骰子骰子骰子骰子", false}};

// The label shows the name at `leastSize` (the small print's, unless a narrow label says otherwise) or larger, within
// its box, and whole or cut short with an ellipsis; a name that the game gives is always whole.
inline void ExpectReadable(const Text& label, const Case& shown, std::string_view where,
                           float leastSize = kit::kSmall.size) {
    const std::string_view name = shown.name;
    const bool isShownWhole = shown.isShownWhole;
    const std::string context = fmt::format("{} in {} of {}", name, label.node.name, where);
    EXPECT_GE(label.FittedSize(), leastSize) << context;
    EXPECT_FALSE(label.Overflows()) << context;
    const std::string& text = label.GetText();
    const std::string_view ellipsis = "\u2026";
    if (isShownWhole || text == name) {
        EXPECT_EQ(text, name) << context;
    } else {
        EXPECT_TRUE(text.ends_with(ellipsis) && name.starts_with(text.substr(0, text.size() - ellipsis.size())))
            << context << ": " << text;
    }
}

}  // namespace LongNames
