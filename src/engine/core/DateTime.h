#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

// A calendar date and a time of day, as read off a clock on the wall, from year 1 to year 9999. It does not know its
// time zone: the game's dates are local unless their name says UTC. The default is the first moment of year 1.
class DateTime {
public:
    using Duration = std::chrono::microseconds;

    // The form of the HTTP Date header, which is always in UTC.
    static constexpr std::string_view kHttpFormat = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    static constexpr std::string_view kDefaultFormat = "yyyy-MM-dd HH:mm:ss";

    constexpr DateTime() = default;
    // Both throw std::out_of_range for a moment that the calendar does not have.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromTicks(int64_t ticks);

    static constexpr DateTime UnixEpoch() { return DateTime(WallTime()); }
    // What the player's clock reads at that instant.
    static DateTime LocalAt(WallTime instant) { return DateTime(instant).ToLocalTime(); }
    static DateTime Now();
    static DateTime UtcNow();

    // A format is made of yyyy, MM, MMM, dd, ddd, HH, mm, ss and fff; M, d, H, m and s for numbers without a leading
    // zero; and other characters, which stand for themselves, as does anything in single quotes.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
    // Reads the usual ways to write a date. One that is marked as UTC, such as an HTTP date, comes back as local time.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString(std::string_view format = kDefaultFormat) const;

    // Microseconds since the first moment of year 1.
    int64_t Ticks() const { return (reading - kFirst).count(); }
    int Year() const;
    int Month() const;
    int Day() const;
    std::chrono::weekday DayOfWeek() const;
    // The midnight that began this day, and the time since.
    DateTime Date() const;
    Duration TimeOfDay() const { return *this - Date(); }

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // Sums stop at the ends of the calendar.
    DateTime operator+(Duration duration) const;
    DateTime operator-(Duration duration) const { return *this + -duration; }
    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }

    Duration operator-(DateTime earlier) const { return reading - earlier.reading; }
    double SecondsSince(DateTime earlier) const { return std::chrono::duration<double>(*this - earlier).count(); }
    // Whole days of 24 hours, rounded towards zero. Compare Date()s to count midnights.
    int DaysSince(DateTime earlier) const { return static_cast<int>((*this - earlier) / std::chrono::days(1)); }

    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr WallTime kFirst = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
    static constexpr WallTime kLast = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - Duration(1);

    constexpr explicit DateTime(WallTime reading) : reading(reading) {}

    std::chrono::sys_days Days() const { return std::chrono::floor<std::chrono::days>(reading); }

    WallTime reading = kFirst;
};
