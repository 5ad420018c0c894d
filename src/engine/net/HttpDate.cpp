/*
 * Converts between wall time and HTTP's date text, in whole seconds of GMT.
 */
#include "engine/net/HttpDate.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

std::string HttpDate::Format(WallTime time) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(seconds));
}

std::optional<WallTime> HttpDate::Parse(std::string_view text) {
    constexpr std::chrono::sys_days kEndOfDates = std::chrono::year(10000) / 1 / 1;
    const std::chrono::sys_seconds time(std::chrono::seconds(curl_getdate(std::string(text).c_str(), nullptr)));
    // Curl gives -1 for text it cannot read, so dates before 1970 are refused along with it.
    if (time.time_since_epoch().count() < 0 || time >= kEndOfDates) return std::nullopt;
    return time;
}
