/*
 * Fetches the time from the Date header of several HTTP responses at once and keeps a clock
 * running from it. FetchNetTime sends one request per address, and the replies meet in OnTimeProbe
 * through a shared TimeFetch. The first usable reply, or the last failure, sets the one NetClock
 * and ends the fetch. Now reads that clock at any time, so its callers need not wait for a fetch.
 */
#include "app/network/NetTimeUtil.h"

#include <memory>
#include <optional>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "engine/core/Lasting.h"
#include "engine/net/Http.h"
#include "engine/net/HttpDate.h"
#include "settings/Settings.h"

namespace {

constexpr float kTimeProbeTimeoutSeconds = 3;

struct NetClock {
    // As of the end of the last fetch.
    std::optional<DateTime> netTime;
    double realtimeSinceGetNetTime = 0;
    bool isTimeFetched = false;
    bool isFinish = false;

    void Set(DateTime time) {
        netTime = time;
        realtimeSinceGetNetTime = Time::Real();
        isFinish = true;
    }
};

// What the probes of one fetch share.
struct TimeFetch {
    size_t probesLeft;
    Action<> onFinish;
    bool hasEnded = false;

    void End() {
        hasEnded = true;
        // The callback is moved out before it runs, so it is released after the call although late
        // probes still hold this fetch.
        std::exchange(onFinish, {})();
    }
};

void OnTimeProbe(TimeFetch& fetch, const std::string& url, const HttpResponse& response) {
    auto& clock = Lasting<NetClock>();
    // A straggler of an earlier fetch must not end the present one, whose caller would then wait for ever.
    if (clock.isFinish || fetch.hasEnded) return;
    const std::string gmt = FieldValue(response.headers, "Date");
    if (const auto time = response.IsError() ? std::nullopt : HttpDate::Parse(gmt)) {
        clock.Set(DateTime::LocalAt(*time));
        clock.isTimeFetched = true;
        fetch.End();
        Console::Info(fmt::format("[NetTimeUtil] url:{0}, gmt:{1}, time:{2}", url, gmt, clock.netTime->ToString()));
    } else if (--fetch.probesLeft == 0) {
        // Only failures count down, so this runs when no probe gave a time. It also sets isFinish,
        // so unforced calls stop asking until a forced one.
        clock.Set(DateTime::Now());
        fetch.End();
    }
}

}  // namespace

void NetTimeUtil::FetchNetTime(Action<> onFinish, bool isForce) {
    auto& clock = Lasting<NetClock>();
    if (isForce) clock.isFinish = false;
    if (clock.isFinish) return;

    const Settings& settings = Settings::Get();
    std::vector urls(settings.probeSites.begin(), settings.probeSites.end());
    urls.push_back(settings.contentHost.address + "/servertime.csv");
    const auto fetch = std::make_shared<TimeFetch>(urls.size(), std::move(onFinish));
    for (const std::string& url : urls) {
        Http::Send({.url = url, .timeoutSeconds = kTimeProbeTimeoutSeconds},
                   {kUnowned, [fetch, url](const HttpResponse& response) { OnTimeProbe(*fetch, url, response); }});
    }
}

DateTime NetTimeUtil::Now() {
    const auto& clock = Lasting<NetClock>();
    // With a fetched time of 12:00:00 set at real time 40, a call at 100 gives 12:01:00.
    return clock.netTime ? clock.netTime->AddSeconds(Time::Real() - clock.realtimeSinceGetNetTime) : DateTime::Now();
}

bool NetTimeUtil::IsTimeFetched() {
    return Lasting<NetClock>().isTimeFetched;
}
