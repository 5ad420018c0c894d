/*
 * Encrypts and signs what goes to the game server, and checks and decrypts what returns. A request
 * is built by CreateRequestBody, CreateRequest and ConfigRequestHeader, then sent by
 * RequestPayload. On the way back Open checks the signature before it acts on the envelope, and
 * TryOpen turns its exceptions into a status. CaluSignature serves both directions, so a change to
 * it or to DicToString affects requests and replies alike.
 */
#include "services/server/ServerEnvelope.h"

#include <algorithm>

#include "app/crypto/HashUtil.h"
#include "app/launch/AndroidNative.h"
#include "app/records/PlayerData.h"
#include "engine/core/Random.h"
#include "engine/crypto/Digest.h"
#include "engine/net/Url.h"
#include "framework/core/Log.h"
#include "framework/text/StringExtension.h"
#include "lobby/dialogs/DialogManager.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/server/Cryption.h"
#include "services/server/KorvaneWebRequestUtil.h"
#include "services/server/TokenErrorDialog.h"
#include "settings/Settings.h"

namespace ServerEnvelope {

namespace {

using Reply = ResponseData<std::string>;

constexpr int kInvalidTokenCode = 20203;
constexpr int kTokenErrorLayer = 10;
constexpr int kRepliesPerPingSample = 10;

Cryption PayloadCryption() {
    return Cryption(Settings::Get().PayloadCipher());
}

bool IsRightlySigned(const Json& envelope, const Reply& reply) {
    // Signs the same four entries again, with the user id as it is now. Their order here does not
    // matter, because DicToString sorts them.
    const std::string expected = CaluSignature({{"code", reply.codeBusiness},
                                                {"message", reply.message},
                                                {"timestamp", envelope["timestamp"].ToString()},
                                                {"endata", envelope["endata"].ToString()}});
    return Digest::Matches(envelope["signature"].ToString(), expected);
}

// Throws at a text that is no envelope.
Reply Open(const std::string& text) {
    const Json envelope = Json::Parse(text);
    Reply reply{{ResponseStatus::kArrived, envelope["code"].As<int>(), envelope["message"].ToString()}};
    // The game server seals every reply, refusals too. Anything else that answers at its address (a wrong address, a
    // program on this machine) could write a plain one, so a reply without the seal counts as wrongly signed, and
    // neither its payload nor its verdict on the token is believed.
    const std::string endata = envelope["endata"].ToString();
    if (endata.empty() || !IsRightlySigned(envelope, reply)) return {{ResponseStatus::kWronglySigned}};
    if (reply.codeBusiness == kInvalidTokenCode) DialogManager::Open<TokenErrorDialog>(kTokenErrorLayer);
    // A refusal keeps its code and message, but its payload is not decrypted. An invalid token
    // leaves here too, as its code is not 0.
    if (!reply.IsAccepted()) return reply;

    std::string payload = PayloadCryption().Decrypt(endata);
    // An empty payload leaves `data` without a value, although the request counts as accepted.
    if (!payload.empty()) reply.data = std::move(payload);
    return reply;
}

// Bad JSON and a failed decryption both end as kUnreadable, and the server's own code is dropped
// with them.
Reply TryOpen(const std::string& url, const std::string& text) {
    try {
        return Open(text);
    } catch (const std::exception& error) {
        LogUnreadablePayload(url, error);
        return {{ResponseStatus::kUnreadable}};
    }
}

void SamplePing(const std::string& url, double seconds, const ResponseStatus& status) {
    // Only a draw of 0 is reported, so the event covers a sample of the replies.
    if (Random::Cosmetic().Range(0, kRepliesPerPingSample) != 0) return;
    AnalyticsUtil::Log("Server_Ping_Time", {{"uri", Url::Path(url)},
                                            {"time_level", PingLevel(static_cast<int>(seconds * 1000))},
                                            {"net_code", status.codeNet},
                                            {"business_code", status.codeBusiness}});
}

}  // namespace

std::string API_URL() {
    return Settings::Get().gameServer.address + "/api/";
}

std::string DicToString(Json::Members dic) {
    // Sorts its own copy, so the caller's order stays as it was. Nested objects are sorted too and
    // set in without brackets: b holding d=2 and c=1, next to a=0, gives "a=0&b=c=1&d=2".
    std::ranges::sort(dic, {}, &Json::Members::value_type::first);
    std::string text;
    for (const auto& [key, value] : dic) {
        if (!text.empty()) text += '&';
        text += key + '=' + (value.IsObject() ? DicToString(value.GetMembers()) : value.ToString());
    }
    return text;
}

std::string CaluSignature(const Json::Members& dic) {
    const std::string& salt = Settings::Get().gameServer.signingSalt;
    // The salt and the user id follow the text without separators, so the signature changes with
    // the player.
    const std::string text = DicToString(dic) + salt + std::to_string(PlayerData::serverInfo().userId);
    return StringExtension::ToLower(HashUtil::GetMD5Hash(text));
}

Json::Members CreateRequestBody(const Json::Members& dic, bool needSign, bool needEncrypt) {
    Json::Members body = dic;
    // The order of steps matters: the signature covers the encrypted data and the timestamp, not
    // the plain entries, and it is added last because it cannot cover itself.
    if (needEncrypt) body = {{"data", PayloadCryption().Encrypt(Json::Object(dic).Dump())}};
    body.emplace_back("timestamp", std::to_string(Time::UnixSeconds()));
    if (needSign) body.emplace_back("signature", CaluSignature(body));
    return body;
}

std::optional<HttpRequest> CreateRequest(const std::string& url, const Json::Members& body, std::string_view method) {
    HttpFields fields;
    for (const auto& [key, value] : body) fields.emplace_back(key, value.ToString());
    // The comparison is case-sensitive, so "get" yields nothing.
    if (method == "GET") return HttpRequest::Get(url, fields);
    if (method == "POST") return HttpRequest::Post(url, fields);
    return std::nullopt;
}

void ConfigRequestHeader(HttpRequest& request) {
    // Replaces the whole header list, so it must run before any other header is added.
    request.headers = {{"Authorization", PlayerData::serverInfo().authorization},
                       {"Client", fmt::format("{0}/{1}", Settings::Get().bundleId, AndroidNative::GetVersionCode())}};
}

void RequestPayload(const HttpRequest& request, Action<const Reply&> action, int timeout) {
    const auto complete = [action, url = request.url, sentAt = Time::Now()](int64_t code, const std::string& text) {
        // A failed transfer has no envelope to open; its text is the error message, and it is left
        // out of the ping samples.
        if (code != KorvaneWebRequestUtil::kOk) return action({{.codeNet = code, .message = text}});
        const Reply reply = TryOpen(url, text);
        // The clock is read after TryOpen, so the time reported includes checking and decrypting
        // the reply.
        SamplePing(url, Time::Now() - sentAt, reply);
        action(reply);
    };
    KorvaneWebRequestUtil::Request(request, {kUnowned, complete}, timeout);
}

void LogUnreadablePayload(std::string_view url, const std::exception& error) {
    Log::D("ServerModule", "[DeserializeJsonError] {}, {}", url, error.what());
}

std::string_view PingLevel(int milliseconds) {
    constexpr std::pair<int, std::string_view> kBands[] = {
        {100, "0_100"}, {300, "100_300"}, {600, "300_600"}, {1200, "600_1200"}};
    // The limits ascend and are inclusive, so the first match is the right band: 100 gives
    // "0_100", 101 gives "100_300", and 1201 falls through to "1200_x".
    for (const auto& [limit, name] : kBands) {
        if (milliseconds <= limit) return name;
    }
    return "1200_x";
}

}  // namespace ServerEnvelope
