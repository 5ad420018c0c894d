/*
 * Converts between clock readings and text or calendar numbers. Parsing and printing share one
 * small format language: TakeDateToken eats the front of a format one token at a time, and
 * ParseExact or ToString applies that token to the text. DateParts carries the numbers in between,
 * and the public constructor checks them before it builds a reading. Conversions between UTC and
 * local time shift the reading itself, so a date keeps no trace of which of the two it holds.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

namespace {

// Positions matter in both tables: month names count from 1 through firstName, and weekday names
// from Sunday as 0, which is how c_encoding counts.
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> kWeekdayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// ParseExact has to use up the whole text, so a shorter format cannot match the start of a longer
// date. With slashes, a date that does not begin with a four-digit year has its month first:
// 3/4/2024 is 4 March.
constexpr std::string_view kLocalDateFormats[] = {"yyyy-M-d H:m:s", "yyyy-M-d'T'H:m:s", "yyyy-M-d H:m",   "yyyy-M-d",
                                                  "yyyy/M/d H:m:s", "yyyy/M/d",         "M/d/yyyy H:m:s", "M/d/yyyy"};
constexpr std::string_view kUtcDateFormats[] = {DateTime::kHttpFormat, "yyyy-M-d'T'H:m:s'Z'"};

// The numbers that a date is written with.
struct DateParts {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    // Stays at -1 unless a name is parsed or PartsOf fills it in. IsValid does not look at it.
    int weekday = -1;

    // The range checks run before Date(), because the chrono month and day types hold only small
    // numbers. ok() then rejects days that their month lacks, such as 30 February.
    bool IsValid() const {
        const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
        return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && Date().ok() &&
               within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
    }
    std::chrono::year_month_day Date() const { return std::chrono::year(year) / month / day; }
};

// One piece of a format: a part of the date, by number or by name, or else text that stands for itself.
struct DateToken {
    std::string_view text;
    int DateParts::*part = nullptr;
    std::span<const std::string_view> names;
    // The number that the first name stands for.
    int firstName = 0;
};

// A longer token comes before the shorter ones that it starts with.
constexpr DateToken kDateTokens[] = {
    {"yyyy", &DateParts::year},
    {"MMM", &DateParts::month, kMonthNames, 1},
    {"MM", &DateParts::month},
    {"M", &DateParts::month},
    {"ddd", &DateParts::weekday, kWeekdayNames},
    {"dd", &DateParts::day},
    {"d", &DateParts::day},
    {"HH", &DateParts::hour},
    {"H", &DateParts::hour},
    {"mm", &DateParts::minute},
    {"m", &DateParts::minute},
    {"ss", &DateParts::second},
    {"s", &DateParts::second},
    {"fff", &DateParts::millisecond},
};

// Leaves the text untouched when the prefix does not match, so callers can try one candidate after
// another.
bool SkipPrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Needs a format that is not empty. Text that matches no token is a literal: one character, or
// everything up to the closing quote. From "'T'H:m" it returns T and leaves "H:m"; without a
// closing quote the literal runs to the end. The returned text points into the caller's format.
DateToken TakeDateToken(std::string_view& format) {
    for (const DateToken& token : kDateTokens) {
        if (SkipPrefix(format, token.text)) return token;
    }
    const bool quoted = SkipPrefix(format, "'");
    const std::string_view literal = format.substr(0, quoted ? format.find('\'') : 1);
    format.remove_prefix(literal.size());
    if (quoted) SkipPrefix(format, "'");
    return {literal};
}

bool TakeDatePart(std::string_view& text, const DateToken& token, DateParts& parts) {
    if (!token.part) return SkipPrefix(text, token.text);
    if (!token.names.empty()) {
        // The search itself removes the matching name from the text. When none matches, the number
        // stored next is meaningless, but the false result makes ParseExact drop all the parts.
        const auto name = std::ranges::find_if(token.names, [&](auto each) { return SkipPrefix(text, each); });
        parts.*token.part = token.firstName + static_cast<int>(name - token.names.begin());
        return name != token.names.end();
    }
    // A one-letter token takes one or two digits, and a longer one exactly its own length. For H,
    // "9:05" yields 9 and "17:05" yields 17, while HH refuses "9:05" because it finds a single
    // digit.
    std::string_view digits = text.substr(0, std::max<size_t>(token.text.size(), 2));
    digits = digits.substr(0, digits.find_first_not_of("0123456789"));
    std::from_chars(digits.data(), digits.data() + digits.size(), parts.*token.part);
    text.remove_prefix(digits.size());
    return digits.size() >= token.text.size();
}

// Anything finer than a millisecond is cut off, not rounded. The values must follow the order of
// the fields in DateParts.
DateParts PartsOf(DateTime date) {
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::milliseconds>(date.TimeOfDay()));
    return {date.Year(),
            date.Month(),
            date.Day(),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count()),
            static_cast<int>(date.DayOfWeek().c_encoding())};
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const DateParts parts{year, month, day, hour, minute, second};
    // Without this check, the conversion to sys_days would roll a missing day over into the next
    // month: 30 February 2023 would become 2 March.
    if (!parts.IsValid()) throw std::out_of_range("there is no such date");
    reading = sys_days(parts.Date()) + hours(hour) + minutes(minute) + seconds(second);
}

DateTime DateTime::FromTicks(int64_t ticks) {
    if (ticks < 0 || Duration(ticks) > kLast - kFirst) throw std::out_of_range("there is no such date");
    return DateTime(kFirst + Duration(ticks));
}

DateTime DateTime::Now() {
    return LocalAt(Time::Wall());
}

DateTime DateTime::UtcNow() {
    return DateTime(Time::Wall());
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    DateParts parts;
    while (!format.empty()) {
        if (!TakeDatePart(text, TakeDateToken(format), parts)) return std::nullopt;
    }
    if (!text.empty() || !parts.IsValid()) return std::nullopt;
    // The constructor takes whole seconds, so the milliseconds are added afterwards.
    return DateTime(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second) +
           std::chrono::milliseconds(parts.millisecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    for (const std::string_view format : kUtcDateFormats) {
        if (const auto utc = ParseExact(text, format)) return utc->ToLocalTime();
    }
    for (const std::string_view format : kLocalDateFormats) {
        if (const auto local = ParseExact(text, format)) return local;
    }
    return std::nullopt;
}

std::string DateTime::ToString(std::string_view format) const {
    const DateParts parts = PartsOf(*this);
    std::string text;
    while (!format.empty()) {
        const DateToken token = TakeDateToken(format);
        if (!token.part) {
            text += token.text;
        } else if (token.names.empty()) {
            // The token's length is the least width: month 3 prints as 03 for MM and as 3 for M,
            // and 12 prints in full for either.
            text += fmt::format("{:0{}}", parts.*token.part, token.text.size());
        } else {
            text += token.names[parts.*token.part - token.firstName];
        }
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(std::chrono::year_month_day(Days()).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(Days()).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(Days()).day()));
}

std::chrono::weekday DateTime::DayOfWeek() const {
    return {Days()};
}

DateTime DateTime::Date() const {
    return DateTime(Days());
}

// Takes the reading as UTC, so calling it on a date that is already local adds the offset a second
// time.
DateTime DateTime::ToLocalTime() const {
    return *this + Time::UtcOffset(reading);
}

// Suppose a zone goes from +1 to +2 hours at 01:00 UTC and the local reading is 01:30. Looked up
// as if it were UTC, it gets +2, so the guess is 23:30 the day before; the offset there is +1,
// which gives the right answer, 00:30. Using the first offset alone would be an hour out.
DateTime DateTime::ToUniversalTime() const {
    // The offset belongs to the instant that is being looked for, so a first guess at that instant supplies it.
    return *this - Time::UtcOffset(reading - Time::UtcOffset(reading));
}

DateTime DateTime::operator+(Duration duration) const {
    // The duration is clamped rather than the sum, so the addition cannot overflow.
    return DateTime(reading + std::clamp(duration, kFirst - reading, kLast - reading));
}

DateTime DateTime::AddSeconds(double seconds) const {
    using Seconds = std::chrono::duration<double>;
    const Seconds longest = kLast - kFirst;
    // Clamping to the calendar's whole length keeps the rounded count within what Duration can
    // hold; operator+ then stops at the exact end.
    return *this + std::chrono::round<Duration>(std::clamp(Seconds(seconds), -longest, longest));
}
