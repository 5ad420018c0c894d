/*
 * Does column arithmetic on unsigned digit strings, counting places from the units so that numbers
 * of unequal length line up. A place beyond a number's end reads as 0. Nothing here checks its
 * input, so callers must pass digits only, without a sign. Sub and Mut strip leading zeros from
 * their results, while Add leaves them.
 */
#include "app/number/NumberHelper.h"

#include <algorithm>

namespace {

constexpr int kRadix = 10;

// Place 0 holds the units.
int DigitAt(std::string_view number, size_t place) {
    return place < number.size() ? number[number.size() - 1 - place] - '0' : 0;
}

void SetDigit(std::string& number, size_t place, int digit) {
    number[number.size() - 1 - place] = static_cast<char>('0' + digit);
}

// Empty for a number of zeros only, and for an empty one.
std::string_view Significant(std::string_view number) {
    return number.substr(std::min(number.find_first_not_of('0'), number.size()));
}

}  // namespace

std::string NumberHelper::Add(std::string_view num1, std::string_view num2) {
    std::string sum(std::max(num1.size(), num2.size()), '0');
    int carry = 0;
    for (size_t place = 0; place < sum.size(); ++place) {
        const int column = DigitAt(num1, place) + DigitAt(num2, place) + carry;
        SetDigit(sum, place, column % kRadix);
        carry = column / kRadix;
    }
    return carry ? '1' + sum : sum;
}

std::string NumberHelper::Sub(std::string_view num1, std::string_view num2, bool& isnegative) {
    const int order = CompareTwoStringNum(num1, num2);
    isnegative = order < 0;
    if (order == 0) return "0";
    // With the larger number on top, the last borrow is always 0.
    if (isnegative) std::swap(num1, num2);

    std::string difference(num1.size(), '0');
    int borrow = 0;
    for (size_t place = 0; place < difference.size(); ++place) {
        const int column = DigitAt(num1, place) - DigitAt(num2, place) - borrow;
        borrow = column < 0 ? 1 : 0;
        SetDigit(difference, place, column + borrow * kRadix);
    }
    return std::string(Significant(difference));
}

std::string NumberHelper::Mut(std::string_view num1, std::string_view num2) {
    std::string product(num1.size() + num2.size(), '0');
    for (size_t i = 0; i < num1.size(); ++i) {
        int carry = 0;
        // The extra step past num2, where its digit reads as 0, stores the last carry: for 9 * 9
        // it puts the 8 before the 1.
        for (size_t j = 0; j <= num2.size(); ++j) {
            const int column = DigitAt(product, i + j) + DigitAt(num1, i) * DigitAt(num2, j) + carry;
            SetDigit(product, i + j, column % kRadix);
            carry = column / kRadix;
        }
    }
    return std::string(Significant(product));
}

int NumberHelper::CompareTwoStringNum(std::string_view num1, std::string_view num2) {
    num1 = Significant(num1);
    num2 = Significant(num2);
    // Without leading zeros the longer number is the larger, and at equal length text order is
    // numeric order.
    if (num1.size() != num2.size()) return num1.size() > num2.size() ? 1 : -1;
    return std::clamp(num1.compare(num2), -1, 1);
}
