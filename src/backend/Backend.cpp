/*
 * Turns each request into one Call and offers it to the game server, the analytics service and the
 * content host in that order; the first to answer wins. A lock lets one request through at a time.
 */
#include "backend/Backend.h"

#include "backend/ContentHost.h"
#include "engine/net/HttpDate.h"
#include "engine/net/Url.h"

Backend::Backend(const Settings& settings, const std::filesystem::path& folder, const Clock& clock)
    : clock(clock), folderLock(folder), gameServer(settings, folder / "game-server.db"), analytics(settings) {}

HttpResponse Backend::Answer(const HttpRequest& request) {
    const std::lock_guard lock(mutex);
    HttpResponse response;
    try {
        response = Route(request);
    } catch (const std::exception&) {
        response = Reply::Status(Reply::kServerError);
    }
    // Added after the catch, so error replies carry the date too.
    response.headers.emplace_back("Date", HttpDate::Format(clock.Wall()));
    return response;
}

HttpResponse Backend::Route(const HttpRequest& request) {
    if (request.body && request.body->size() > kMaxRequestBytes) return Reply::Status(Reply::kTooLarge);
    const Call call{.path = Url::Path(request.url),
                    .isPost = request.body.has_value(),
                    .fields = Url::DecodeForm(request.body.value_or(Url::Query(request.url))),
                    .token = FieldValue(request.headers, "Authorization"),
                    .time = clock.Wall()};
    if (auto response = gameServer.Answer(call)) return *response;
    if (auto response = analytics.Answer(call)) return *response;
    return ContentHost::Answer(call).value_or(Reply::Status(Reply::kNotFound));
}
