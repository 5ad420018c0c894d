#include "framework/time/TimeUtil.h"

#include <optional>

#include <fmt/core.h>

#include "engine/core/Lasting.h"
#include "engine/net/Http.h"
#include "engine/net/HttpDate.h"

namespace {

// A site that never answers must not refuse every later fetch.
constexpr float kFetchTimeoutSeconds = 30;

struct WebTime {
    std::optional<DateTime> netTime;
    double realtimeSinceGetNetTime = 0;
    bool isFectching = false;
};

void OnAnswer(const HttpResponse& response, const Action<DateTime>& onFetched,
              const Action<std::string_view>& onFailed) {
    Lasting<WebTime>().isFectching = false;
    if (response.IsError()) return onFailed(response.error);
    if (response.headers.empty()) return onFailed("Response headers is empty!");
    const auto instant = HttpDate::Parse(FieldValue(response.headers, "Date"));
    if (!instant) return onFailed(fmt::format("Invalid response headers of url: {}", TimeUtil::WEB_TIME_URL));

    const DateTime time = DateTime::LocalAt(*instant);
    TimeUtil::SetNetTime(time);
    onFetched(time);
}

}  // namespace

void TimeUtil::SetNetTime(DateTime dateTime) {
    auto& state = Lasting<WebTime>();
    state.netTime = dateTime;
    state.realtimeSinceGetNetTime = Time::Real();
}

void TimeUtil::FetchNetTime(const Action<DateTime>& onFetched, const Action<std::string_view>& onFailed, bool force) {
    auto& state = Lasting<WebTime>();
    if (state.netTime && !force)
        return onFetched(state.netTime->AddSeconds(Time::Real() - state.realtimeSinceGetNetTime));
    if (state.isFectching) return onFailed("isFectching");

    state.isFectching = true;
    HttpRequest request = HttpRequest::Get(std::string(WEB_TIME_URL));
    request.timeoutSeconds = kFetchTimeoutSeconds;
    Http::Send(request, {kUnowned, [=](const HttpResponse& response) { OnAnswer(response, onFetched, onFailed); }});
}
