/*
 * Checks the limits of DateTime, its text forms and its conversion between UTC and local time,
 * using a virtual clock with a fixed offset wherever the current time matters.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"

TEST(DateTime, ReachesBackToYearOne) {
    const DateTime never;
    EXPECT_EQ(never.ToString("ddd yyyy-MM-dd HH:mm:ss.fff"), "Mon 0001-01-01 00:00:00.000");
    EXPECT_EQ(DateTime::UnixEpoch().DaysSince(never), 719'162);
    EXPECT_EQ(never.AddHours(30).Date().ToString(), "0001-01-02 00:00:00");
    // Arithmetic stops at the first and last representable times instead of overflowing, while a
    // negative tick count given directly throws.
    EXPECT_EQ(never.AddDays(-1).Ticks(), 0);
    EXPECT_EQ(never.AddDays(1e30).Year(), 9999);
    EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);
}

TEST(DateTime, ParsesOnlyRealDatesAndTurnsUtcIntoLocalTime) {
    VirtualClock clock;
    clock.utcOffset = std::chrono::hours(13);
    Time::UseClock(&clock);
    EXPECT_EQ(DateTime::Now().ToString(), "2027-01-07 01:00:00");
    EXPECT_EQ(DateTime::Now().ToUniversalTime().ToString(DateTime::kHttpFormat), "Wed, 06 Jan 2027 12:00:00 GMT");

    // A text marked GMT is shifted by the 13 hours, so 11:00:05 lands just after midnight in the
    // next month. A text without a zone is taken as it stands.
    const std::pair<const char*, const char*> cases[] = {
        {"Sun, 31 Jan 2027 11:00:05 GMT", "2027-02-01 00:00:05"},
        {"2028-2-29", "2028-02-29 00:00:00"},
        {"2027-02-29", "none"},
        {"2027-01-01 24:00:00", "none"},
        {"2027-01-01 and more", "none"},
        {"Sun, 31 Foo 2027 11:00:05 GMT", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto date = DateTime::Parse(text);
        EXPECT_EQ(date ? date->ToString() : "none", expected) << text;
    }
    EXPECT_FALSE(DateTime::ParseExact("2027-1-06", "yyyy-MM-dd"));
    // The clock is a local variable, so it must be taken out of use before it goes.
    Time::UseClock(nullptr);
}
