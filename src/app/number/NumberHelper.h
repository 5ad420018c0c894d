#pragma once

#include <string>
#include <string_view>

// Schoolbook arithmetic on strings of decimal digits, for the BigInts that do not fit a machine word.
namespace NumberHelper {

// Keeps the operands' leading zeros.
std::string Add(std::string_view num1, std::string_view num2);
// The size of the difference; `isnegative` tells whether num1 is the smaller.
std::string Sub(std::string_view num1, std::string_view num2, bool& isnegative);
// Empty for a product of zero.
std::string Mut(std::string_view num1, std::string_view num2);
// 1, 0 or -1.
int CompareTwoStringNum(std::string_view num1, std::string_view num2);

}  // namespace NumberHelper
