#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/core/DateTime.h"

// Everyday operations on UTF-8 texts. Lengths count characters, not bytes; only ASCII letters have a case.
namespace StringExtension {

std::string_view Trim(std::string_view self);
std::string_view TrimStart(std::string_view self);
// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view self, std::string_view separator);
// Splits at LF, CR and CR LF, and keeps empty lines.
std::vector<std::string> Lines(std::string_view self);
std::string Replace(std::string_view self, std::string_view oldValue, std::string_view newValue);

std::string ToLower(std::string_view self);
std::string ToUpper(std::string_view self);
std::string UppercaseFirst(std::string_view self);
std::string LowercaseFirst(std::string_view self);
bool EqualsIgnoreCase(std::string_view self, std::string_view target);
bool StartsWithIgnoreCase(std::string_view self, std::string_view target);
bool EndsWithIgnoreCase(std::string_view self, std::string_view target);
// Replaces the all-upper-case and the all-lower-case form; one in mixed case stays.
std::string ReplaceIgnoreCase(std::string_view self, std::string_view oldValue, std::string_view newValue);
std::string ReplaceIgnoreCase(std::string_view self, char oldValue, char newValue);

std::string FormatArgs(std::string_view self, fmt::format_args args);
// Fills {0}, {1} and so on. The text stays as it is without arguments, or when they do not fit it.
std::string Format(std::string_view self, const auto&... args) {
    return sizeof...(args) == 0 ? std::string(self) : FormatArgs(self, fmt::make_format_args(args...));
}
std::string AddPrefix(std::string_view self, const auto& prefix) {
    return fmt::format("{}{}", prefix, self);
}
std::string AddSuffix(std::string_view self, const auto& suffix) {
    return fmt::format("{}{}", self, suffix);
}
std::string Join(std::string_view self, std::string_view target, std::string_view split = {});

// Nothing unless the whole text, blanks around it aside, is a finite decimal number that fits the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view self) {
    self = Trim(self);
    if (self.starts_with('+') && !self.starts_with("+-")) self.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(self.data(), self.data() + self.size(), number);
    if (error != std::errc() || end != self.data() + self.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}
int ToInt(std::string_view self, int defaultValue = 0);
float ToFloat(std::string_view self, float defaultValue = 0);
bool IsDateTime(std::string_view self, std::string_view dateFormat);
DateTime ToDateTime(std::string_view self, DateTime defaultValue = {});

int Length(std::string_view self);
// Whether every byte belongs to a whole character: a text that was never UTF-8, or was cut mid-character, is not.
bool IsValidUtf8(std::string_view self);
std::string Reverse(std::string_view self);
// The first and the last `length` characters.
std::string Cut(std::string_view self, int length);
std::string CutLast(std::string_view self, int length);
// Whether the regular expression matches anywhere in the text.
bool Match(std::string_view self, const std::string& pattern);
bool HasChinese(std::string_view self);

}  // namespace StringExtension

// Sorts shorter texts first, and texts of one length by their character codes.
struct StringLengthComparer {
    // Negative when x comes first. A missing x does so even before a missing y.
    static int Compare(std::optional<std::string_view> x, std::optional<std::string_view> y);

    bool operator()(std::string_view x, std::string_view y) const { return Compare(x, y) < 0; }
};
