#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/storage/Preferences.h"

// Lists and long integers in the preferences, which hold only texts.
namespace PlayerPrefsUtil {

inline constexpr char split = ',';

void SetStrings(std::string_view key, const auto& datas, char separator = split) {
    Preferences::SetString(key, fmt::format("{}", fmt::join(datas, std::string_view(&separator, 1))));
}
// Always splits at commas, whatever the list was joined with.
std::vector<std::string> GetStrings(std::string_view key);
// A piece that is not an integer is logged and left out.
std::vector<int> GetInts(std::string_view key, char separator = split);

void SetLong(std::string_view key, int64_t value);
// 0 when the key holds no number.
int64_t GetLong(std::string_view key);

}  // namespace PlayerPrefsUtil
