/*
 * Builds signed form posts for an analytics back end and deals with the replies. An operation goes
 * through PostTo, which has GetWWWForm add the common fields and the signature, then through Post
 * to Send, which retries. Logins and country requests first pass through OnceIdIsKnown. An ad's
 * worth comes back in a reply and goes on to AnalyticsUtil as an event, while a start-up
 * configuration is decrypted, delivered and then stored as the fallback for a later request that
 * fails.
 */
#include "services/analytics/ZephalAnalytics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/crypto/HashUtil.h"
#include "app/records/PlayerData.h"
#include "engine/core/Random.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/storage/Preferences.h"
#include "framework/core/Log.h"
#include "framework/tasks/CoroutineTask.h"
#include "framework/text/StringExtension.h"
#include "sdk/CrashReport.h"
#include "sdk/Sdks.h"
#include "services/analytics/AnalyticsUtil.h"
#include "settings/Settings.h"

namespace ZephalAnalytics {

namespace {

constexpr std::string_view kTag = "ZephalAnalytics";
constexpr std::string_view kInitConfigKey = "zp_init_config";
constexpr int kHttpOk = 200;
constexpr int kStatusSuccess = 1;
constexpr float kPostTimeoutSeconds = 30;
constexpr float kSecondsBeforeAskingForId = 5;
constexpr int kMinNonce = 100'000;
constexpr int kNonceLimit = 999'999'999;

// Success takes status 200 and a body that is not empty; anything else uses up a try. A retry
// sends the same request, so its nonce, timestamp and signature are those of the first try. The
// completion runs after a success or after the last failure, not in between.
void Send(const HttpRequest& request, const Completion& onCompletion, int retry) {
    const auto complete = [=](const HttpResponse& response) {
        if (!response.IsError() && response.status == kHttpOk && !response.body.empty()) {
            // Without the body, which may hold the SDKs' keys.
            Log::D(kTag, "Response: {}, {}", request.url, response.status);
            return onCompletion(true, response.body);
        }
        if (retry > 0) return Send(request, onCompletion, retry - 1);
        Log::E(kTag, "Response Error: {0}, {1}, {2}", request.url, response.status, response.error);
        onCompletion(false, response.error);
    };
    Http::Send(request, {kUnowned, complete});
}

void PostTo(std::string_view path, HttpFields fields, Completion onCompletion = {}) {
    Post(Settings::Get().analytics.address + std::string(path), GetWWWForm(std::move(fields)), std::move(onCompletion));
}

// Checks again every 5 seconds, with no limit on the tries, until the id is there. `operation` is
// kept as a bare pointer across the waits, so it must be a string literal or live as long.
void OnceIdIsKnown(const char* operation, const std::function<void()>& send) {
    if (!AfId().empty()) return send();
    Log::E(kTag, "[{}] af_id is empty, delay 5s to retry", operation);
    TaskHelper::Create()
        .Delay(kSecondsBeforeAskingForId)
        .Do({kUnowned, [=] { OnceIdIsKnown(operation, send); }})
        .Execute();
}

std::string AfIdForLog() {
    return AttributionSdk::ShortenedInstallId(AfId());
}

void ReportFailure(const std::exception& error, std::string_view crashTag) {
    Log::E(kTag, error.what());
    CrashReport::ReportException(error, crashTag);
}

// The configuration in a reply, still encrypted; nothing when the back end has refused.
std::optional<std::string> ReadInitConfigReply(const std::string& body) {
    try {
        const auto reply = Json::Parse(body).As<ZephalBean<std::string>>();
        if (reply.status == kStatusSuccess) return reply.data;
    } catch (const JsonError& error) {
        ReportFailure(error, "__ZephalAnalytics__KNFGetInitConfig");
    }
    return std::nullopt;
}

}  // namespace

const std::string& AfId() {
    auto& device = PlayerData::deviceInfo();
    // While the saved id is empty, each call asks the SDK again; after that the device record
    // answers alone.
    if (device.af_id.empty()) {
        device.af_id = Sdks::Get().attribution->InstallId();
        device.Save();
    }
    return device.af_id;
}

void UserLogin(std::string idfa, std::string user_id, int version) {
    // The arguments are captured by value, because the post may go out long after this call has
    // returned.
    OnceIdIsKnown("Login", [=] {
        Log::D(kTag, "[LoginInfo] afid:{0}, identifier:{1}, idfa:{2}, user)_id:{3}, version:{4}", AfIdForLog(),
               Settings::Get().bundleId, idfa, user_id, version);
        PostTo("/api/login",
               {{"af_id", AfId()}, {"idfa", idfa}, {"user_id", user_id}, {"version", std::to_string(version)}});
    });
}

void GetCountry(Completion action) {
    OnceIdIsKnown("GetCountry", [action] { PostTo("/api/country", {{"af_id", AfId()}}, action); });
}

void ABTestTag(int test_no, const std::string& test_name, const std::string& test_group,
               const std::string& test_group_name) {
    Log::D(kTag, "[ABTestTag] af_id:{0}, test_no:{1}, test_name:{2}, test_group:{3}, test_group_name:{4}", AfIdForLog(),
           test_no, test_name, test_group, test_group_name);
    // Goes out at once, without OnceIdIsKnown, so af_id is empty if the SDK has not supplied it
    // yet.
    PostTo("/api/ab_test_tag", {{"af_id", AfId()},
                                {"test_no", std::to_string(test_no)},
                                {"test_name", test_name},
                                {"test_group", test_group},
                                {"test_group_name", test_group_name}});
}

void ADWorth(std::string network_id, std::string ad_source, int type, const std::string& impression_data) {
    if (network_id.empty()) network_id = "empty_network_id";
    if (ad_source.empty()) ad_source = "empty_network_name";
    const auto report = [=](bool hasSucceeded, const std::string& body) {
        if (!hasSucceeded) return;
        // An empty worth is reported as "0", so the event is still logged; only a failed post logs
        // none.
        const std::string worth = Json::TryRead<Json>(body).value_or(Json())["data"]["worth"].ToString();
        WatchADPURCHASE(network_id, ad_source, type, worth.empty() ? "0" : PriceToWorth(worth), "USD");
    };
    PostTo("/api/ad_worth", {{"af_id", AfId()}, {"type", std::to_string(type)}, {"impression_data", impression_data}},
           {kUnowned, report});
}

void WatchADPURCHASE(std::string_view network_id, std::string_view ad_source, int type, std::string_view revenue,
                     std::string_view currency) {
    AnalyticsUtil::Log("WatchAD_PURCHASE", {{"af_content_id", AfId()},
                                            {"af_content_type", "WatchAD"},
                                            {"network_id", network_id},
                                            {"ad_source", ad_source},
                                            {"type", std::to_string(type)},
                                            {"PriceToString", revenue},
                                            {"af_revenue", revenue},
                                            {"af_currency", currency}});
}

std::string PriceToWorth(std::string_view price) {
    if (const auto number = StringExtension::ParseNumber<double>(price)) return PriceToWorth(*number);
    Log::E(kTag, "PriceToWorth {0}, {1}", price, "not a number");
    return "0";
}

std::string PriceToWorth(double price) {
    constexpr int kMillion = 1'000'000;
    // Counts whole millionths: 0.0123456789 becomes 12345, which is printed below as "0.012345"
    // because the remainder is padded to six digits.
    const double floored = std::floor(price * kMillion);
    // An int of millionths reaches about 2147.48 either way. The test is negated so that NaN, for
    // which the comparison is false, is refused too. It must come before the cast, which is
    // undefined for values that do not fit.
    if (!(std::abs(floored) <= std::numeric_limits<int>::max())) {
        Log::E(kTag, "PriceToWorth {0}, {1}", price, "out of range");
        return "0";
    }
    const int millionths = static_cast<int>(floored);
    return fmt::format("{}.{:06}", millionths / kMillion, std::abs(millionths % kMillion));
}

void GetInitConfig(Action<const Json&> onFinish) {
    const auto deliver = [onFinish](bool hasSucceeded, const std::string& body) {
        const auto data = hasSucceeded ? ReadInitConfigReply(body) : std::nullopt;
        // Null stands for each way to fail: no reply, a refusal, or data that does not decrypt to
        // an object. Past the check below, `data` surely holds a value, since `config` could not
        // be non-null without it.
        const Json config = data ? DecryInitConfig(*data) : Json();
        if (config.IsNull()) return onFinish(GetLastInitConfig());
        onFinish(config);
        // The encrypted text is stored rather than the plain one, and only once it has proved
        // readable, so a bad reply leaves the last good one in place.
        Preferences::SetString(kInitConfigKey, *data);
    };
    PostTo("/api/init_conf", {}, {kUnowned, deliver});
}

Json GetLastInitConfig() {
    // DecryInitConfig catches its own errors; this handler is for reading the preferences or the
    // settings.
    try {
        return DecryInitConfig(Preferences::HasKey(kInitConfigKey) ? Preferences::GetString(kInitConfigKey)
                                                                   : Settings::Get().EncryptedStartUpConfig());
    } catch (const std::exception& error) {
        ReportFailure(error, "__ZephalAnalytics__GetLastInitConfig");
        return {};
    }
}

Json DecryInitConfig(std::string_view data) {
    try {
        const Json config = Json::Parse(Settings::Get().StartUpConfigCipher().DecryptFromBase64(data));
        // Valid JSON may still be no configuration, such as a number or a list. Throwing sends it
        // down the same path as a failed decryption: reported, then null.
        if (!config.IsObject()) throw JsonError("the start-up configuration is not an object");
        return config;
    } catch (const std::exception& error) {
        ReportFailure(error, "__ZephalAnalytics__DecryInitConfig");
        return {};
    }
}

HttpFields GetWWWForm(HttpFields formDic) {
    const Settings& settings = Settings::Get();
    formDic.emplace_back("app_key", settings.analytics.appKey);
    formDic.emplace_back("bundle_id", settings.bundleId);
    formDic.emplace_back("nonce", std::to_string(Random::Cosmetic().Range(kMinNonce, kNonceLimit)));
    formDic.emplace_back("timestamp", std::to_string(Time::UnixSeconds()));

    // The signature is computed over a sorted copy, while the form keeps its own order. The first
    // half of the sort key is false for all fields but app_key, and false sorts before true, so
    // app_key comes last. A post without fields of its own gives bundle_id, nonce, timestamp,
    // app_key.
    HttpFields covered = formDic;
    std::ranges::sort(covered, {}, [](const auto& field) { return std::pair(field.first == "app_key", field.first); });
    // The secret goes into the hash but not into the form. Lower-casing comes after the encoding,
    // so it changes the escapes as well as the values.
    const std::string text = StringExtension::ToLower(Url::EncodeForm(covered) + settings.analytics.signingSecret);
    formDic.emplace_back("signature", HashUtil::GetMD5Hash(text));
    return formDic;
}

void Post(const std::string& url, const HttpFields& form, Completion onCompletion) {
    HttpRequest request = HttpRequest::Post(url, form);
    request.timeoutSeconds = kPostTimeoutSeconds;
    Send(request, onCompletion, 1);
}

}  // namespace ZephalAnalytics
