/*
 * Starts the ad SDK, routes calls for a unit to the listener of its kind, and turns impressions
 * into an event for the game. Requests, shows, closes and readiness checks take effect only in the
 * Inited state, while notifies can be set as soon as Init has made the listeners. Impressions pass
 * through the Loom, so OnImpression and its handlers run on the main thread.
 */
#include "services/ads/MoPubBridge.h"

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "sdk/Sdks.h"
#include "services/ads/Loom.h"

namespace {

constexpr int kSdkLogLevelDebug = 20;
constexpr int kSdkLogLevelQuiet = 70;

// A format name other than these two counts as a rewarded video.
AdType KindOfImpression(const AdSdk::Impression& impression) {
    if (impression.formatName == "Banner") return AdType::Banner;
    return impression.formatName == "Fullscreen" ? AdType::Interstitial : AdType::Reward;
}

// The network's id and the ad's source. Two sources have no placement worth reporting, and go by their ad group.
std::pair<std::string, std::string> PayerOfImpression(const AdSdk::Impression& impression) {
    // Both conditions are needed: a marketplace ad that has a placement id goes on to the tests
    // below. Without one, a group named G gives the pair G and marketplace.
    if (impression.placementId.empty() && impression.groupType == "marketplace") {
        return {impression.groupName, impression.groupType};
    }
    // The placement is not looked at here, so a chartboost ad goes by its group even when it has
    // one.
    if (impression.networkName == "chartboost") return {impression.groupName, impression.networkName};
    return {impression.placementId, impression.networkName};
}

}  // namespace

void MoPubBridge::Log(std::string_view info) {
    Console::Info(fmt::format("[ADBridge][MoPub] {}", info));
}

void MoPubBridge::Init(const std::vector<AdUnit>& adUnits, bool debug, Action<> onInit) {
    // The state changes before the SDK is touched, so a second call does nothing even while the
    // first still waits, and its onInit is not run.
    if (initState != InitState::UnInit) return;
    Log("Init Start");
    initState = InitState::Initing;

    AdSdk& sdk = *Sdks::Get().ads;
    // The listeners come before Initialise because each one subscribes to the SDK's notices as it
    // is made, and because the finish step looks up their formats.
    listeners[AdType::Banner] = std::make_unique<MoPubListenerBanner>(sdk);
    listeners[AdType::Interstitial] = std::make_unique<MoPubListenerInterstitial>(sdk);
    listeners[AdType::Reward] = std::make_unique<MoPubListenerReward>(sdk);
    // The dispatcher must be made on the main thread, before the first event.
    ADBridge::Loom::Instance();

    const auto finish = [this, adUnits, onInit] {
        // The state must be set before onInit runs: ADManager requests its first ad there, and
        // Request does nothing in any other state.
        initState = InitState::Inited;
        LoadPluginsForAdUnits(adUnits);
        onInit();
        Log("Init Finish");
    };
    // Subscribed before Initialise, so that an SDK that answers within the call is heard too.
    sdk.onInitialised.Add({kUnowned, finish});
    // An empty list makes at throw, so the caller must give at least one unit.
    sdk.configuration.unitId = adUnits.at(0).id;
    sdk.configuration.logLevel = debug ? kSdkLogLevelDebug : kSdkLogLevelQuiet;
    sdk.Initialise();
    sdk.ReportApplicationOpen(sdk.configuration.storeAppId);
    sdk.EnableLocationSupport(sdk.configuration.usesLocation);

    const auto track = [this](const std::string& unitId, const AdSdk::Impression& impression) {
        // The unit id and the impression are captured as copies, since the references may be gone
        // by the time the Loom runs the action.
        ADBridge::Loom::QueueOnMainThread({kUnowned, [=, this] { OnImpression(unitId, impression); }});
    };
    sdk.onImpression.Add({kUnowned, track});
}

// The ids are gathered by format so that each format takes one call: two reward units make one
// LoadPlugins with two ids. A unit whose kind has no listener is logged and then left out.
void MoPubBridge::LoadPluginsForAdUnits(const std::vector<AdUnit>& adUnits) {
    std::map<AdSdk::Format, std::vector<std::string>> idsByFormat;
    for (const AdUnit& unit : adUnits) {
        Log("Load ad " + unit.ToString());
        if (const auto* listener = ListenerOf(unit.adType)) idsByFormat[listener->format].push_back(unit.id);
    }
    for (const auto& [format, ids] : idsByFormat) Sdks::Get().ads->LoadPlugins(format, ids);
}

void MoPubBridge::Request(const AdUnit& adUnit) {
    auto* listener = ListenerOf(adUnit.adType);
    if (IsInited() && listener) listener->Request(adUnit);
}

void MoPubBridge::ShowAd(const AdUnit& adUnit, std::shared_ptr<IAdNotify> adNotify) {
    auto* listener = ListenerOf(adUnit.adType);
    // On this way out the notify of the previous ad stays in place.
    if (!IsInited() || !listener) return;
    listener->SetNotify(std::move(adNotify));
    listener->Show(adUnit.id);
}

void MoPubBridge::CloseAd(const AdUnit& adUnit) {
    // Closing a banner means hiding it, by the same SDK call with which its listener shows it.
    if (IsInited() && adUnit.adType == AdType::Banner) Sdks::Get().ads->ShowBanner(adUnit.id, false);
}

void MoPubBridge::SetNotify(AdType adType, std::shared_ptr<IAdNotify> adNotify) {
    if (auto* listener = ListenerOf(adType)) listener->SetNotify(std::move(adNotify));
}

// Before Init there is no listener, and the notify is dropped, not kept for later.
void MoPubBridge::SetAlwayNotify(AdType adType, std::shared_ptr<IAdNotify> adNotify) {
    if (auto* listener = ListenerOf(adType)) listener->SetAlwayNotify(std::move(adNotify));
}

bool MoPubBridge::IsAdReady(const AdUnit& adUnit) const {
    const auto* listener = ListenerOf(adUnit.adType);
    return IsInited() && listener && listener->IsReady(adUnit.id);
}

MoPubListener* MoPubBridge::ListenerOf(AdType adType) const {
    const auto found = listeners.find(adType);
    return found == listeners.end() ? nullptr : found->second.get();
}

void MoPubBridge::OnImpression(const std::string& unitId, const AdSdk::Impression& impression) {
    Log(fmt::format("OnImpressionTrackedEvent {} {}", unitId, impression.json));
    const auto [networkId, adSource] = PayerOfImpression(impression);
    onImpressionTrackedEvent(KindOfImpression(impression), networkId, adSource, impression.json);
}
