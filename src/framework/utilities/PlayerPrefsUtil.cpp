#include "framework/utilities/PlayerPrefsUtil.h"

#include "framework/core/Log.h"
#include "framework/text/StringExtension.h"

namespace {

std::vector<std::string> StoredPieces(std::string_view key, char separator) {
    const std::string text = Preferences::GetString(key);
    return text.empty() ? std::vector<std::string>{} : StringExtension::Split(text, {&separator, 1});
}

}  // namespace

std::vector<std::string> PlayerPrefsUtil::GetStrings(std::string_view key) {
    return StoredPieces(key, split);
}

std::vector<int> PlayerPrefsUtil::GetInts(std::string_view key, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : StoredPieces(key, separator)) {
        if (const auto number = StringExtension::ParseNumber<int>(piece)) {
            numbers.push_back(*number);
        } else {
            Log::E("PlayerPrefsUtil", "{0} can not parse to int, error:not a decimal number of 32 bits", piece);
        }
    }
    return numbers;
}

void PlayerPrefsUtil::SetLong(std::string_view key, int64_t value) {
    Preferences::SetString(key, std::to_string(value));
}

int64_t PlayerPrefsUtil::GetLong(std::string_view key) {
    return StringExtension::ParseNumber<int64_t>(Preferences::GetString(key)).value_or(0);
}
