#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "TextId.h"

// Every text that the player reads, by its id. The build makes TextId from the sources in resources/language; texts
// that are reached through a table, such as the names of dice, go by number.
namespace MultiLanguageUtil {

enum class SystemLanguage { English = 10 };

// The form of a language file: each record is an id, the separator and the text.
inline constexpr std::string_view kLanguagePath = "Language/";
inline constexpr std::string_view kRecordEnd = "\r\n";
inline constexpr std::string_view kFieldSeparator = "\x02";

// The game speaks English, whatever the device does.
inline constexpr SystemLanguage language = SystemLanguage::English;

// Loads the texts. The first Get does so too, should it come earlier.
void InitLanguage();

// A missing text is a fault, and reads as empty.
const std::string& Get(int key);
inline const std::string& Get(TextId id) {
    return Get(static_cast<int>(id));
}

std::string FormatArgs(int key, fmt::format_args args);

// The text with `args` in the place of {0}, {1} and so on. A text that asks for more than it is given is a fault.
std::string Format(int key, const auto&... args) {
    return FormatArgs(key, fmt::make_format_args(args...));
}
std::string Format(TextId id, const auto&... args) {
    return Format(static_cast<int>(id), args...);
}

}  // namespace MultiLanguageUtil
