#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "framework/pools/PooledCollections.h"
#include "sdk/EventValue.h"

// The one way to report what the player does. Each event goes to the social and the attribution SDK, and waits in a
// queue until both have started.
//
//     AnalyticsUtil::LogForPlayer("Signin_Reward", {{"day", day}});
namespace AnalyticsUtil {

using Parameters = DictionaryRI<std::string, EventValue>;
using ParameterList = std::initializer_list<std::pair<std::string_view, EventValue>>;

void Log(std::string_view name);
// Takes over a dictionary from PoolHelper::PopSimple, and returns it to its pool.
void Log(std::string_view name, Parameters& dic);

// These fill the dictionary themselves.
void Log(std::string_view name, ParameterList parameters);
void Log(std::string_view name, std::string_view key, EventValue value);
// "player_id" and "player_nickname" come first.
void LogForPlayer(std::string_view name, ParameterList parameters = {});

void OnFacebookInited();
void OnAppsflyerInited();

}  // namespace AnalyticsUtil
