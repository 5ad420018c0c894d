#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// A whole number of any size, for hit points and damage. It behaves as a sign and a string of decimal digits: parsed
// leading zeros are kept, and a zero product of unlike signs is a negative zero, which is less than 0. A value that
// fits a machine word is held as one, so that a hit allocates nothing.
class BigInt {
public:
    // A value that was never set counts as 0, except that `>=` is false for it. Write `BigInt hp = 0` for a true zero.
    BigInt() = default;
    template <std::signed_integral Int>
    BigInt(Int n) : BigInt(n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n), n < 0) {}
    // Anything but digits after an optional minus sign logs an error and reads as zero.
    explicit BigInt(std::string_view str);

    bool HasValue() const { return hasValue; }
    bool IsNegative() const { return isNegative; }
    // The digits, without the sign.
    std::string Value() const;
    std::string ToString() const;
    // The size in short, as "1,234K" for 1234567.
    std::string ToUnitFormat() const;
    static std::string BigInt2UnitFormat(std::string_view value);

    // Stricter than ==, for which 007 is 7.
    bool Equals(const BigInt& other) const;
    // 1, 0 or -1.
    int CompareTo(const BigInt& other) const;

    friend bool operator==(const BigInt& a, const BigInt& b) { return a.CompareTo(b) == 0; }
    friend std::weak_ordering operator<=>(const BigInt& a, const BigInt& b) { return a.CompareTo(b) <=> 0; }
    friend bool operator>=(const BigInt& a, const BigInt& b) { return a.hasValue && b.hasValue && a.CompareTo(b) >= 0; }

    friend BigInt operator+(const BigInt& a, const BigInt& b) { return a.Plus(b, b.isNegative); }
    friend BigInt operator-(const BigInt& a, const BigInt& b) { return a.Plus(b, !b.isNegative); }
    friend BigInt operator*(const BigInt& a, const BigInt& b) { return a.Times(b); }
    // The factor counts to six decimal places, and the product is cut towards zero.
    friend BigInt operator*(const BigInt& a, std::same_as<float> auto f) { return f == 0 ? BigInt(0) : a.Scaled(f); }
    friend BigInt operator*(std::same_as<float> auto f, const BigInt& a) { return a.Scaled(f); }

    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const auto& factor) { return *this = *this * factor; }

private:
    BigInt(uint64_t word, bool isNegative) : word(word), isNegative(isNegative), hasValue(true) {}
    static BigInt FromDigits(std::string_view digits, bool isNegative);

    BigInt Plus(const BigInt& other, bool otherIsNegative) const;
    BigInt Times(const BigInt& other) const;
    BigInt Scaled(float factor) const;

    // The size is `word` unless there are `digits`.
    uint64_t word = 0;
    std::shared_ptr<const std::string> digits;
    bool isNegative = false;
    bool hasValue = false;
};
