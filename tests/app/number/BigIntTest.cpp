/*
 * These tests pin down the text that BigInt gives, including leading zeros that are kept and a
 * zero that can be negative. Numbers are worked out either as machine words or as digit strings,
 * and a run of random pairs checks that the two ways agree. The rest covers comparing, aggregates
 * over lists and the short form with units.
 */
#include <limits>

#include <gmock/gmock.h>

#include "app/number/BigInt.h"
#include "app/number/BigIntExtension.h"
#include "app/number/UnitsHelper.h"
#include "engine/core/Random.h"
#include "support/LogCapture.h"

using testing::ElementsAre;

TEST(BigInt, ParsesBadTextAsZeroOfTheSameSign) {
    LogCapture log;
    // The sign is taken off before the digits are checked, so "-1x" logs 1x and becomes "-0".
    // Empty text is zero too, but logs nothing.
    const std::pair<const char*, const char*> cases[] = {{"", "0"},    {"-12", "-12"}, {"007", "007"},
                                                         {"abc", "0"}, {"-", "-0"},    {"-1x", "-0"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(BigInt(text).ToString(), expected);
    EXPECT_THAT(log.lines, ElementsAre("Error,数字不合法abc", "Error,数字不合法", "Error,数字不合法1x"));
}

TEST(BigInt, Calculates) {
    // The largest unsigned 64-bit value, so adding 1 no longer fits a word and subtracting it
    // again must come back to 1.
    const BigInt wordMax("18446744073709551615");
    // A product with a float is cut down, 8.4 to 8, but one just below a whole number goes up to
    // it: 2.96 gives 3 and 2.94 gives 2. With a zero factor the order of the operands decides the
    // sign. Sums keep leading zeros, so "007" + 1 is "008".
    const std::pair<BigInt, const char*> cases[] = {
        {BigInt(5) + -8, "-3"},
        {BigInt(-5) - -5, "0"},
        {BigInt(-5) - 3, "-8"},
        {BigInt(0) * -3, "-0"},
        {BigInt("007") + 1, "008"},
        {BigInt(std::numeric_limits<int>::min()) - 1, "-2147483649"},
        {wordMax + 1, "18446744073709551616"},
        {wordMax + 1 - wordMax, "1"},
        {wordMax * wordMax, "340282366920938463426481119284349108225"},
        {BigInt(1000) * 0.5f, "500"},
        {BigInt(3) * 0.1f, "0"},
        {BigInt(7) * 1.2f, "8"},
        {BigInt(3) * -0.1f, "-0"},
        {BigInt(1'000'000) * 2.96e-6f, "3"},
        {BigInt(1'000'000) * 2.94e-6f, "2"},
        {BigInt(-3) * 0.0f, "0"},
        {0.0f * BigInt(-3), "-0"},
        {wordMax * 1.5f, "27670116110564327422"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result.ToString(), expected);
}

// A leading zero sends a number down the digit-string path, which must agree with the machine-word one.
TEST(BigInt, WordsAndDigitStringsAgree) {
    // The fixed seed makes a failing round repeatable.
    RandomGenerator random(1);
    const auto draw = [&] {
        // The upper bound is exclusive, so there are 1 to 21 digits, which takes in numbers on
        // both sides of the 20-digit word limit. The first digit is at least 1, so the plain
        // number of each pair has no leading zero.
        std::string digits(random.Range(1, 22), '0');
        for (char& digit : digits) digit += random.Range(&digit == digits.data() ? 1 : 0, 10);
        const std::string sign = random.Range(0, 2) ? "-" : "";
        return std::pair(BigInt(sign + digits), BigInt(sign + '0' + digits));
    };
    for (int round = 0; round < 5000; ++round) {
        const auto [a, paddedA] = draw();
        const auto [b, paddedB] = draw();
        const float factor = random.Range(-3.0f, 3.0f);
        SCOPED_TRACE(a.ToString() + ", " + b.ToString());
        // Sums are compared by value because the padded ones may keep their zero, while products
        // must match digit for digit.
        ASSERT_TRUE(a + b == paddedA + paddedB);
        ASSERT_TRUE(a - b == paddedA - paddedB);
        ASSERT_TRUE((a * b).Equals(paddedA * paddedB));
        ASSERT_TRUE((a * factor).Equals(paddedA * factor));
        ASSERT_EQ(a.CompareTo(b), paddedA.CompareTo(paddedB));
    }
}

TEST(BigInt, ComparesSignFirst) {
    EXPECT_TRUE(BigInt(-3) < -2);
    // Negative zero counts as less than zero, since the sign is compared before the digits.
    EXPECT_TRUE(BigInt(0) * -3 < 0);
    EXPECT_TRUE(BigInt("007") == 7);
    EXPECT_FALSE(BigInt("007").Equals(7));
    EXPECT_TRUE(BigInt(0) >= -1);
    // A default BigInt is not the same as BigInt(0), which passes this comparison.
    EXPECT_FALSE(BigInt() >= -1);
}

TEST(BigInt, Aggregates) {
    using namespace BigIntExtension;
    const std::vector<BigInt> none;
    // An empty list has a sum of zero but no smallest element, so Min throws.
    EXPECT_TRUE(Sum(none) == 0);
    EXPECT_THROW(Min(none), std::bad_optional_access);
    EXPECT_EQ(Average(std::vector<BigInt>{10, 20, 30}).ToString(), "19");

    using Virus = std::pair<char, BigInt>;
    // "09" and 9 are equal in value, and Max keeps the first of them, as its text shows.
    const std::vector<Virus> lane = {{'a', 5}, {'b', BigInt("09")}, {'c', 9}};
    EXPECT_EQ(Max(lane, &Virus::second).ToString(), "09");
    EXPECT_EQ(Min(lane, &Virus::second).ToString(), "5");
}

TEST(BigInt, ShortensWithUnits) {
    // Groups of three digits are cut off without rounding until four to six digits are left, and
    // the sign is dropped. The 1579 ones lose 525 groups, for which there is no unit, so the
    // digits stand alone.
    const std::pair<std::string, const char*> cases[] = {
        {"999", "999"},         {"1234", "1,234"},          {"123456", "123,456"},
        {"-1234567", "1,234K"}, {"12345678901", "12,345M"}, {std::string(1579, '1'), "1,111"},
    };
    for (const auto& [number, expected] : cases) EXPECT_EQ(BigInt(number).ToUnitFormat(), expected);
    const auto& units = UnitsHelper::GetInstace();
    // Two-letter units start at 5. From aa to tz there are 20 times 26, or 520, so the last is
    // 524.
    EXPECT_EQ(units.GetUnit(5), "aa");
    EXPECT_EQ(units.GetUnit("524"), "tz");
    EXPECT_EQ(units.GetUnit(525), std::nullopt);
}
