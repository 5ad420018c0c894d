#pragma once

#include <string_view>

#include "engine/core/DateTime.h"

// Tells whether a new day or a new week has begun. Dates are taken as they are, in whatever time zone.
namespace DateUtil {

inline constexpr std::string_view defaultDateFormat = DateTime::kDefaultFormat;
inline constexpr DateTime defaultDateTime = DateTime::UnixEpoch();

bool IsSameDay(DateTime res, DateTime des);
// A week runs from Monday to Sunday.
bool IsSameWeek(DateTime start, DateTime end);

}  // namespace DateUtil
