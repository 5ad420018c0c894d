#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/serialize/Json.h"
#include "engine/core/Action.h"
#include "engine/net/HttpMessage.h"

// Carries the game server's requests and the downloads of online copies. Its log lines never hold a body, in which the
// account's token may travel. Time-outs are in seconds.
namespace KorvaneWebRequestUtil {

inline constexpr int kNoTimeout = -1;
inline constexpr int kOk = 200;
// The code of a transfer that failed, or whose status says that it did.
inline constexpr int kFailed = 400;

// `onCompletion` hears kOk and the body, or another code and what went wrong.
void Request(HttpRequest request, Action<int64_t, const std::string&> onCompletion, int timeout);

// Succeeds only with a body. A failed try is repeated `retry` times.
void Get(const std::string& url, Action<bool, const std::string&> onCompletion, int timeout, int retry);

// The same for a JSON document. One that is not a T counts as a failure.
template <class T>
void Get(const std::string& url, Action<bool, const T&> onCompletion, int timeout, int retry) {
    const auto read = [onCompletion](bool hasArrived, const std::string& body) {
        const std::optional<T> document = hasArrived ? Json::TryRead<T>(body) : std::nullopt;
        onCompletion(document.has_value(), document.value_or(T{}));
    };
    Get(url, Action<bool, const std::string&>{kUnowned, read}, timeout, retry);
}

// The same into a file of the data folder, which is named after the address's last segment; `onCompletion` hears its
// path. An address that names no file fails at once.
void Download(const std::string& url, Action<bool, const std::string&> onCompletion, int timeout, int retry);

}  // namespace KorvaneWebRequestUtil
