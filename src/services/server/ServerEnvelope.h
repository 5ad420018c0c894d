#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/serialize/Json.h"
#include "engine/core/Action.h"
#include "engine/net/HttpMessage.h"
#include "services/server/ResponseData.h"

// What every request to the game server is wrapped in, and what every reply comes in: an encrypted payload, the time,
// and a signature that also covers the player's user id.
namespace ServerEnvelope {

// The game server's address up to the operation's path.
std::string API_URL();

// The entries by key, as "a=1&b=2".
std::string DicToString(Json::Members dic);
std::string CaluSignature(const Json::Members& dic);

Json::Members CreateRequestBody(const Json::Members& dic, bool needSign, bool needEncrypt);
// Nothing unless the method is "GET" or "POST".
std::optional<HttpRequest> CreateRequest(const std::string& url, const Json::Members& body, std::string_view method);
void ConfigRequestHeader(HttpRequest& request);

// `action` runs exactly once, whatever comes back. Its data is the payload's text.
void RequestPayload(const HttpRequest& request, Action<const ResponseData<std::string>&> action, int timeout);
void LogUnreadablePayload(std::string_view url, const std::exception& error);

template <class T>
void Request(const HttpRequest& request, Action<const ResponseData<T>&> action, int timeout) {
    const auto read = [action, url = request.url](const ResponseData<std::string>& reply) {
        ResponseData<T> response{reply};
        try {
            if (reply.data) response.data = Json::Parse(*reply.data).As<T>();
        } catch (const JsonError& error) {
            LogUnreadablePayload(url, error);
        }
        action(response);
    };
    RequestPayload(request, {kUnowned, read}, timeout);
}

// The band in which a round trip of so many milliseconds is reported.
std::string_view PingLevel(int milliseconds);

}  // namespace ServerEnvelope
