#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/ads/IAdBridge.h"
#include "services/ads/MoPubListener.h"

// The game's adapter over the ad-mediation SDK: it starts the SDK, hands each kind of ad to its listener, and says who
// pays for an impression. Once initialised it must last the whole run, because the SDK keeps calling it.
class MoPubBridge : public IAdBridge {
public:
    // Seconds before an ad that failed is asked for again.
    static constexpr int FAILED_RETRY_DELAY = 8;

    // The kind of ad, the network's id, the ad's source and the impression as JSON; on the main thread.
    using ImpressionTrackedDelete = ActionList<AdType, const std::string&, const std::string&, const std::string&>;
    ImpressionTrackedDelete onImpressionTrackedEvent;

    static void Log(std::string_view info);

    // Only the first call counts.
    void Init(const std::vector<AdUnit>& adUnits, bool debug, Action<> onInit);
    void LoadPluginsForAdUnits(const std::vector<AdUnit>& adUnits);

    bool IsInited() const override { return initState == InitState::Inited; }
    void Request(const AdUnit& adUnit) override;
    void ShowAd(const AdUnit& adUnit, std::shared_ptr<IAdNotify> adNotify) override;
    void CloseAd(const AdUnit& adUnit) override;
    void SetNotify(AdType adType, std::shared_ptr<IAdNotify> adNotify) override;
    void SetAlwayNotify(AdType adType, std::shared_ptr<IAdNotify> adNotify) override;
    bool IsAdReady(const AdUnit& adUnit) const override;

private:
    enum class InitState { UnInit, Initing, Inited };

    // Null before Init, and for a kind that has none.
    MoPubListener* ListenerOf(AdType adType) const;
    void OnImpression(const std::string& unitId, const AdSdk::Impression& impression);

    std::map<AdType, std::unique_ptr<MoPubListener>> listeners;
    InitState initState = InitState::UnInit;
};
