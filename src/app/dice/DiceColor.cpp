/*
 * Reads a table with one RGB colour a line and looks colours up by the number of the kind, so the
 * order of the lines has to match DiceEnum.
 */
#include "app/dice/DiceColor.h"

#include <charconv>
#include <functional>
#include <vector>

#include "app/config/ResourceManager.h"
#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"
#include "framework/text/StringExtension.h"

namespace {

Color ParseRgb(std::string_view digits) {
    constexpr size_t kRgbDigits = 6;
    uint32_t rgb = 0;
    const char* end = digits.data() + digits.size();
    // from_chars stops at the first character that is no hex digit, so "12G456" ends early and
    // fails the test against `end`; "#12AB56" already fails on its seven characters.
    const bool isSound = digits.size() == kRgbDigits && std::from_chars(digits.data(), end, rgb, 16).ptr == end;
    return isSound ? Color::Hex(rgb) : kBlack;
}

struct DiceColors {
    std::vector<Color> byKind;

    DiceColors() {
        try {
            const std::string text = ResourceManager::LoadTable("Config/Text/dice_lv_color", std::identity());
            for (const std::string& line : StringExtension::Lines(text))
                byKind.push_back(ParseRgb(StringExtension::Trim(line)));
        } catch (const std::exception& error) {
            // The dice then show their level in black, and the fault is told once rather than at every die.
            Faults::Report(error.what());
        }
    }
};

}  // namespace

Color DiceColorOf(DiceEnum kind) {
    const std::vector<Color>& colors = Lasting<DiceColors>().byKind;
    // A negative number turns into a huge index here, so the one bound check covers both ends.
    const auto index = static_cast<size_t>(kind);
    return index < colors.size() ? colors[index] : kBlack;
}
