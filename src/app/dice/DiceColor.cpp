#include "app/dice/DiceColor.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "engine/core/Lasting.h"
#include "engine/core/Resources.h"

namespace {

Color ParseHexColor(const std::string& line) {
    std::string digits;
    std::istringstream(line) >> digits;
    uint32_t rgb = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16).ptr;
    return digits.size() == 6 && end == digits.data() + digits.size() ? Color::Hex(rgb) : kBlack;
}

struct DiceColors {
    std::vector<Color> byKind;

    DiceColors() {
        std::istringstream lines(Resources::Read("Config/Text/dice_lv_color").value_or(""));
        for (std::string line; std::getline(lines, line);) byKind.push_back(ParseHexColor(line));
    }
};

}  // namespace

Color DiceColorOf(DiceEnum kind) {
    const std::vector<Color>& colors = Lasting<DiceColors>().byKind;
    const auto index = static_cast<size_t>(kind);
    return index < colors.size() ? colors[index] : kBlack;
}
