#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

// The value of a "Date" header, such as "Wed, 06 Jan 2027 12:00:00 GMT".
namespace HttpDate {

std::string Format(WallTime time);
std::optional<WallTime> Parse(std::string_view text);

}  // namespace HttpDate
