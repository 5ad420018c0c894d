#pragma once

#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/DateTime.h"

// The time as a public web site tells it, in the player's time zone. The game itself asks NetTimeUtil.
namespace TimeUtil {

inline constexpr std::string_view WEB_TIME_URL = "https://www.example.com/";

void SetNetTime(DateTime dateTime);
// Once a time is known it is counted on from there and given at once, unless `force` asks the site again.
void FetchNetTime(const Action<DateTime>& onFetched, const Action<std::string_view>& onFailed = {}, bool force = false);

}  // namespace TimeUtil
