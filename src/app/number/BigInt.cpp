/*
 * Does signed whole-number arithmetic with a fast path on 64-bit words and a slow one on digit
 * strings. Plus, Times and Scaled try the words first and, when an operand has digits or the
 * result would overflow, hand Value() strings to NumberHelper. FromDigits turns the answer back
 * into a word where it fits, so a large number that shrinks returns to the fast path. The sign is
 * kept apart from the digits throughout.
 */
#include "app/number/BigInt.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "app/number/NumberHelper.h"
#include "app/number/UnitsHelper.h"
#include "engine/core/Console.h"

namespace {

// Must stay 1 followed by kFactorDecimals zeros, because Scaled divides by this in words and cuts
// that many digits in strings.
constexpr uint64_t kFactorScale = 1'000'000;
constexpr size_t kFactorDecimals = 6;
constexpr size_t kDigitsPerGroup = 3;

}  // namespace

BigInt::BigInt(std::string_view str) {
    const bool hasMinus = str.starts_with('-');
    std::string_view size = str.substr(hasMinus ? 1 : 0);
    if (!str.empty() && (size.empty() || size.find_first_not_of("0123456789") != size.npos)) {
        Console::Error(fmt::format("Error,数字不合法{}", size));
        size = {};
    }
    *this = FromDigits(size, hasMinus);
}

BigInt BigInt::FromDigits(std::string_view digits, bool isNegative) {
    BigInt number(0, isNegative);
    const bool hasLeadingZero = digits.size() > 1 && digits.front() == '0';
    // An empty input leaves `word` at 0, and so does one out of range, whose digits are then kept:
    // 18446744073709551615 is still a word, one more is not.
    if (hasLeadingZero || std::from_chars(digits.data(), digits.data() + digits.size(), number.word).ec ==
                              std::errc::result_out_of_range) {
        number.digits = std::make_shared<const std::string>(digits);
    }
    return number;
}

std::string BigInt::Value() const {
    return digits ? *digits : std::to_string(word);
}

std::string BigInt::ToString() const {
    return isNegative ? '-' + Value() : Value();
}

std::string BigInt::ToUnitFormat() const {
    return BigInt2UnitFormat(Value());
}

std::string BigInt::BigInt2UnitFormat(std::string_view value) {
    if (value.empty()) return "0";
    if (value.size() <= kDigitsPerGroup) return std::string(value);
    // For 1234567, groups is 6 / 3 = 2 and head is 7 - 6 = 1, which gives "1", "234" and unit 1,
    // K. The digits after those are cut, not rounded.
    const size_t groups = (value.size() - 1) / kDigitsPerGroup;
    const size_t head = value.size() - groups * kDigitsPerGroup;
    return fmt::format("{},{}{}", value.substr(0, head), value.substr(head, kDigitsPerGroup),
                       UnitsHelper::GetInstace().GetUnit(static_cast<int>(groups) - 1).value_or(""));
}

bool BigInt::Equals(const BigInt& other) const {
    if (isNegative != other.isNegative) return false;
    return digits || other.digits ? Value() == other.Value() : word == other.word;
}

int BigInt::CompareTo(const BigInt& other) const {
    if (isNegative != other.isNegative) return isNegative ? -1 : 1;
    const int bySize = digits || other.digits ? NumberHelper::CompareTwoStringNum(Value(), other.Value())
                                              : (word > other.word) - (word < other.word);
    return isNegative ? -bySize : bySize;
}

BigInt BigInt::Plus(const BigInt& other, bool otherIsNegative) const {
    const bool areWords = !digits && !other.digits;
    if (isNegative == otherIsNegative) {
        uint64_t sum = 0;
        if (areWords && !__builtin_add_overflow(word, other.word, &sum)) return {sum, isNegative};
        return FromDigits(NumberHelper::Add(Value(), other.Value()), isNegative);
    }

    // The signs differ here, so the result is gain minus loss: -5 + 3 has gain 3 and loss 5 and
    // gives 2, negative. Equal sizes give a plain 0.
    const BigInt& gain = isNegative ? other : *this;
    const BigInt& loss = isNegative ? *this : other;
    if (areWords)
        return gain.word < loss.word ? BigInt(loss.word - gain.word, true) : BigInt(gain.word - loss.word, false);
    bool lossIsGreater = false;
    const std::string difference = NumberHelper::Sub(gain.Value(), loss.Value(), lossIsGreater);
    return FromDigits(difference, lossIsGreater);
}

BigInt BigInt::Times(const BigInt& other) const {
    const bool signsDiffer = isNegative != other.isNegative;
    uint64_t product = 0;
    if (!digits && !other.digits && !__builtin_mul_overflow(word, other.word, &product)) return {product, signsDiffer};
    return FromDigits(NumberHelper::Mut(Value(), other.Value()), signsDiffer);
}

BigInt BigInt::Scaled(float factor) const {
    // The millionths are rounded to one decimal before that decimal is cut, so 2.96 counts as 3 and 2.94 as 2.
    constexpr double kHalfADecimal = 0.05;
    constexpr double kWordLimit = 0x1p64;
    const float millionths = factor * static_cast<float>(kFactorScale);
    const double size = std::floor(std::abs(double{millionths}) + kHalfADecimal);
    const bool signsDiffer = isNegative != (millionths < 0);

    // A size of 2^64 or more must not be cast to uint64_t, as that is undefined.
    if (!digits && size < kWordLimit) {
        // The 128-bit product cannot overflow; 7 times 0.5 is 7 * 500000 / 1000000 = 3.
        const __uint128_t product = __uint128_t{word} * static_cast<uint64_t>(size) / kFactorScale;
        if (product <= std::numeric_limits<uint64_t>::max()) return {static_cast<uint64_t>(product), signsDiffer};
    }
    const std::string product = NumberHelper::Mut(Value(), BigInt(fmt::format("{:.0f}", size)).Value());
    // Dropping six digits divides by a million; a product of six digits or fewer leaves nothing,
    // which reads as zero.
    return FromDigits(product.substr(0, product.size() - std::min(product.size(), kFactorDecimals)), signsDiffer);
}
