/*
 * Works out the suffix of a power of 1000 from its key, without a table for the lettered ones.
 */
#include "app/number/UnitsHelper.h"

#include <array>

#include "engine/core/Lasting.h"
#include "framework/text/StringExtension.h"

const UnitsHelper& UnitsHelper::GetInstace() {
    return Lasting<UnitsHelper>();
}

std::optional<std::string> UnitsHelper::GetUnit(int key) const {
    constexpr std::array kNamedUnits = {"", "K", "M", "B", "T"};
    constexpr int kLetters = 26;
    if (key < 0 || key >= RowNum) return std::nullopt;
    const int lettered = key - static_cast<int>(kNamedUnits.size());
    if (lettered < 0) return kNamedUnits[key];
    // Key 5 gives "aa"; key 524 gives 519, which splits into 19 and 25, so "tz".
    return std::string{static_cast<char>('a' + lettered / kLetters), static_cast<char>('a' + lettered % kLetters)};
}

std::optional<std::string> UnitsHelper::GetUnit(std::string_view key) const {
    const int number = StringExtension::ToInt(key, -1);
    // Comparing the number's text with the key refuses forms such as "07".
    return std::to_string(number) == key ? GetUnit(number) : std::nullopt;
}
