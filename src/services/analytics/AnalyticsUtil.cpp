/*
 * Sends each event to two SDKs, or holds it back while either has yet to start. The Log overloads
 * that take parameters fill a pooled dictionary and end in the overload that owns it, which sends
 * or queues it. The init callbacks, or an event that comes late enough, open the shared Outbox,
 * and LogCache then empties both queues through the same Log functions.
 */
#include "services/analytics/AnalyticsUtil.h"

#include <fmt/core.h>

#include "app/records/PlayerData.h"
#include "engine/core/Console.h"
#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "framework/pools/PoolHelper.h"
#include "sdk/Sdks.h"

namespace AnalyticsUtil {

namespace {

// In game time. An SDK that has not started by then is not waited for any longer.
constexpr double kPatienceSeconds = 120;

struct Outbox {
    bool isFacebookInited = false;
    bool isAppsflyerInited = false;
    bool isWaitTimeOut = false;
    std::vector<std::string> nameEventCache;
    // A dictionary is not freed before it has been returned to its pool.
    std::vector<std::pair<std::string, Parameters*>> dicEventCache;

    // Both SDKs are needed, since Send addresses both; the time-out opens the outbox whatever has
    // started.
    bool IsOpen() const { return (isFacebookInited && isAppsflyerInited) || isWaitTimeOut; }
};

// Standard exceptions end here, so the caller can go on to return the dictionary to its pool.
void Send(std::string_view name, const EventParameters& parameters) {
    try {
        AttributionSdk::Values texts;
        for (const auto& [key, value] : parameters) texts.emplace_back(key, value.ToString());
        Sdks::Get().social->LogAppEvent(name, parameters);
        Sdks::Get().attribution->LogEvent(name, texts);
    } catch (const std::exception& error) {
        Console::Error(fmt::format("[AnalyticsUtil]:error:{}, {}", error.what(), name));
    }
}

// Each queue is swapped for an empty one before its events go out, so none is sent twice. Events
// with only a name go before those with parameters, whatever order they came in.
void LogCache() {
    auto& outbox = Lasting<Outbox>();
    if (!outbox.IsOpen()) return;
    for (const auto& name : std::exchange(outbox.nameEventCache, {})) Log(name);
    for (const auto& [name, dic] : std::exchange(outbox.dicEventCache, {})) Log(name, *dic);
}

// Called only when an event has just been queued. No timer opens the outbox, so after 120 seconds
// the queues still wait for the next event or init callback.
void GiveUpWaitingIfLate() {
    if (Time::Now() <= kPatienceSeconds) return;
    Lasting<Outbox>().isWaitTimeOut = true;
    LogCache();
}

Parameters& Append(Parameters& dic, ParameterList parameters) {
    // Keys are copied, because the dictionary may be queued for longer than the views are valid. A
    // repeated key keeps its last value.
    for (const auto& [key, value] : parameters) dic[std::string(key)] = value;
    return dic;
}

}  // namespace

void Log(std::string_view name) {
    auto& outbox = Lasting<Outbox>();
    if (outbox.IsOpen()) return Send(name, {});
    outbox.nameEventCache.emplace_back(name);
    GiveUpWaitingIfLate();
}

void Log(std::string_view name, Parameters& dic) {
    auto& outbox = Lasting<Outbox>();
    if (outbox.IsOpen()) {
        Send(name, dic.value);
        dic.ReturnToPool();
        return;
    }
    outbox.dicEventCache.emplace_back(name, &dic);
    GiveUpWaitingIfLate();
}

void Log(std::string_view name, ParameterList parameters) {
    Log(name, Append(PoolHelper::PopSimple<Parameters>(), parameters));
}

void Log(std::string_view name, std::string_view key, EventValue value) {
    Log(name, {{key, std::move(value)}});
}

void LogForPlayer(std::string_view name, ParameterList parameters) {
    Parameters& dic = PoolHelper::PopSimple<Parameters>();
    dic.Add("player_id", PlayerData::serverInfo().userId);
    dic.Add("player_nickname", PlayerData::accountInfo().nickname);
    Log(name, Append(dic, parameters));
}

void OnFacebookInited() {
    Lasting<Outbox>().isFacebookInited = true;
    LogCache();
}

void OnAppsflyerInited() {
    Lasting<Outbox>().isAppsflyerInited = true;
    LogCache();
}

}  // namespace AnalyticsUtil
