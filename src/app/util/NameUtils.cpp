/*
 * Builds random names from rows of the name table and checks typed text against a word list. The
 * constructor loads both once, and the methods only read them afterwards.
 */
#include "app/util/NameUtils.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "app/config/ConfigHelper.h"
#include "app/config/ResourceManager.h"
#include "app/util/RandomHelper.h"
#include "engine/core/Faults.h"
#include "framework/text/StringExtension.h"

namespace {

constexpr std::string_view kBadWordPath = "Config/Text/badword";

// A name is drawn as a three-digit number in base 900, which is then scrambled. Each digit picks a part.
constexpr int kNameBase = NameBankBean::kDrawnRows;
// At base 900 this is 729,000,000, which still fits an int; the product with the factor below
// needs 64 bits.
constexpr int kNameNumbers = kNameBase * kNameBase * kNameBase;
// Shares no divisor with 900, so different draws stay different after scrambling.
constexpr int64_t kScrambleFactor = 319415143;
constexpr int64_t kScrambleOffset = 419415133;
constexpr int kMostNameParts = 2;

}  // namespace

NameUtils::NameUtils() : names(ConfigHelper::GetConfig<NameBankBean>()) {
    std::string list;
    try {
        list = ResourceManager::LoadTable(kBadWordPath, std::identity());
    } catch (const std::exception& error) {
        // Without the list the game goes on, and ContainBadWord finds nothing.
        Faults::Report(error.what());
        return;
    }
    // Every name would contain an empty word.
    for (const auto& line : StringExtension::Lines(list)) {
        if (!line.empty()) badWords.emplace_back(line);
    }
}

std::string NameUtils::GetRandomName() const {
    RandomGenerator random = RandomHelper::GetRandom();
    int64_t number = (random.Range(0, kNameNumbers) * kScrambleFactor + kScrambleOffset) % kNameNumbers;

    std::string name;
    for (int parts = random.Range(1, kMostNameParts + 1); parts > 0; --parts) {
        // The lowest digit comes first, and row 0 is never picked: 1805 gives row 6, then row 3.
        name += names[number % kNameBase + 1].name;
        number /= kNameBase;
    }
    return name;
}

bool NameUtils::ContainBadWord(std::string_view word) const {
    return std::ranges::any_of(badWords, [word](const std::string& bad) { return word.find(bad) != word.npos; });
}

bool NameUtils::IsAllNumber(std::string_view word) {
    return word.find_first_not_of("0123456789") == word.npos;
}
