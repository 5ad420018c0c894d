/*
 * Wraps Http::Send for server requests, fetches and downloads to disk. Request makes a single try
 * and reports a numeric code, while Get retries and reports only success or failure. Download is a
 * Get whose completion writes the body to a file before the caller hears of it.
 */
#include "services/server/KorvaneWebRequestUtil.h"

#include "engine/core/Files.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/system/DataFolder.h"
#include "framework/core/Log.h"
#include "services/analytics/AnalyticsUtil.h"

namespace KorvaneWebRequestUtil {

namespace {

constexpr std::string_view kTag = "KorvaneWebRequestUtil";
constexpr int16_t kDownloadFailedCode = 1002;

void LogOutcome(const std::string& url, const HttpResponse& response, bool hasSucceeded) {
    if (hasSucceeded) {
        Log::D(kTag, "Response: {}, {}", url, response.status);
    } else {
        Log::E(kTag, "Response Error: {}, {} {}", url, response.status, response.error);
    }
}

}  // namespace

void Request(HttpRequest request, Action<int64_t, const std::string&> onCompletion, int timeout) {
    // Zero or less, kNoTimeout included, leaves the time-out that the request already has.
    if (timeout > 0) request.timeoutSeconds = static_cast<float>(timeout);
    const auto complete = [url = request.url, onCompletion](const HttpResponse& response) {
        // An error outranks the status, so the caller gets kOk only without one. Unlike in Get, an
        // empty body still counts as success here.
        const int code = response.IsError() ? kFailed : response.status;
        LogOutcome(url, response, code == kOk);
        onCompletion(code, code == kOk ? response.body : response.error);
    };
    Http::Send(request, {kUnowned, complete});
}

void Get(const std::string& url, Action<bool, const std::string&> onCompletion, int timeout, int retry) {
    const auto complete = [=](const HttpResponse& response) {
        const bool hasSucceeded = !response.IsError() && response.status == kOk && !response.body.empty();
        LogOutcome(url, response, hasSucceeded);
        if (hasSucceeded) return onCompletion(true, response.body);
        // Logged for each failed try, so with `retry` at 2 a fetch that fails throughout logs
        // three events.
        AnalyticsUtil::Log("Network_Error", {{"uri", Url::Path(url)},
                                             {"net_code", kDownloadFailedCode},
                                             {"business_code", 0},
                                             {"message", response.error}});
        // The JSON template in the header fits this call too, with std::string as T; the plain
        // function wins the tie.
        if (retry > 0) return Get(url, onCompletion, timeout, retry - 1);
        onCompletion(false, "");
    };
    Http::Send({.url = url, .timeoutSeconds = static_cast<float>(timeout)}, {kUnowned, complete});
}

void Download(const std::string& url, Action<bool, const std::string&> onCompletion, int timeout, int retry) {
    // The segment stays escaped, so it cannot hold a slash.
    const std::string path = Url::Path(url);
    // Without a slash, rfind gives npos, and npos + 1 is 0, so the whole path is the name.
    // "/maps/a%20b.json" gives "a%20b.json", and a path that ends in a slash gives an empty name,
    // refused below.
    const std::string name = path.substr(path.rfind('/') + 1);
    if (name.empty() || name == "." || name == "..") return onCompletion(false, "");

    const auto store = [file = DataFolder::Path() / "network" / name, onCompletion](bool hasArrived,
                                                                                    const std::string& body) {
        if (!hasArrived) return onCompletion(false, "");
        // A failed write is final: the retries cover only the transfer.
        try {
            Files::Write(file, body);
        } catch (const std::exception& error) {
            Log::E(error);
            return onCompletion(false, "");
        }
        onCompletion(true, file.string());
    };
    Get(url, Action<bool, const std::string&>{kUnowned, store}, timeout, retry);
}

}  // namespace KorvaneWebRequestUtil
