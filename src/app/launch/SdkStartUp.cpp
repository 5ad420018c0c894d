/*
 * Takes the keys out of the remote configuration and hands them to the SDKs. The crash reporter,
 * attribution and push start only if their key is not empty, while the ad keys are merely stored
 * for a later start. The social SDK needs no configuration; it and attribution report to
 * AnalyticsUtil through callbacks.
 */
#include "app/launch/SdkStartUp.h"

#include "app/serialize/Json.h"
#include "framework/core/Log.h"
#include "sdk/Sdks.h"
#include "services/ads/ADManager.h"
#include "services/analytics/AnalyticsUtil.h"

namespace SdkStartUp {

namespace {

constexpr std::string_view kTag = "GameManager";

// Each mediated ad network has a section of its own, with these keys.
constexpr std::pair<const char*, const char*> kAdNetworkKeys[] = {
    {"ad_network_1", "sdk_key"}, {"ad_network_2", "app_key"}, {"ad_network_3", "app_id"},
    {"ad_network_4", "app_id"},  {"ad_network_5", "app_id"},  {"ad_network_5", "app_signature"},
};

void OnSocialSdkReady() {
    Sdks::Get().social->ActivateApp();
    AnalyticsUtil::OnFacebookInited();
}

// Analytics is told first, and so hears of the answer even when the data is not valid JSON. The
// parse only tests the text: its result is dropped, and a JsonError is logged and goes no further.
void OnConversionData(const std::string& data) {
    AnalyticsUtil::OnAppsflyerInited();
    Log::I(kTag, "config:{}", data);
    try {
        Json::Parse(data);
    } catch (const JsonError& error) {
        Log::E(kTag, "Convert string to json failse: {}", error.what());
    }
}

}  // namespace

void InitFaceBook() {
    SocialSdk& social = *Sdks::Get().social;
    // If the SDK is already up, the callback is run directly, so both ways end in
    // OnSocialSdkReady.
    social.IsInitialised() ? OnSocialSdkReady() : social.Initialise(OnSocialSdkReady);
}

void InitCrashReporter(const Json& config) {
    const std::string appId = config["crash"]["app_id"].ToString();
    if (appId.empty()) return;
    CrashSdk& crash = *Sdks::Get().crash;
    crash.SetDebug(false);
    crash.Start(appId);
    crash.CatchUnhandledErrors();
}

void InitAttribution(const Json& config) {
    const std::string key = config["attribution"]["sdk_key"].ToString();
    if (key.empty()) return;
    AttributionSdk& attribution = *Sdks::Get().attribution;
    attribution.SetDebug(false);
    attribution.Start(key, "");
    attribution.RequestConversionData(OnConversionData);
}

// Each pair serves both as the path in the configuration and as the place in networkKeys. The two
// rows of ad_network_5 thus put app_id and app_signature under one network.
void ConfigureAds(const Json& config) {
    auto& networkKeys = Sdks::Get().ads->configuration.networkKeys;
    for (const auto& [network, key] : kAdNetworkKeys) networkKeys[network][key] = config[network][key].ToString();
    ADManager::SetMopubRewardId(config["mopub"]["reward"].ToString());
}

void InitPush(const Json& config) {
    const std::string appId = config["push"]["app_id"].ToString();
    if (!appId.empty()) Sdks::Get().push->Start(appId, false);
}

}  // namespace SdkStartUp
