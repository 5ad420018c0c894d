/*
 * Offers one rewarded ad unit through plain functions over a MoPubBridge. The bridge, the unit and
 * the list of change handlers live in one AdLayer, which the functions share. Init passes the unit
 * to the bridge and asks for the first ad once the SDK is ready; after that the bridge's listener
 * reloads without help from here.
 */
#include "services/ads/ADManager.h"

#include "app/tasks/TaskModule.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Lasting.h"
#include "services/ads/MoPubBridge.h"
#include "services/analytics/ZephalAnalytics.h"

namespace ADManager {

namespace {

struct AdLayer {
    MoPubBridge mopubBridge;
    AdUnit adUnitReward;
    bool isInited = false;
    // Where an ad was last asked for.
    ADAnalyticsID rewardSubType = ADAnalyticsID::None;
    ActionList<> onRewardADChange;
};

MoPubBridge& Bridge() {
    return Lasting<AdLayer>().mopubBridge;
}

// The bridge keeps this notify beside the one given with each show, so these steps run whoever
// asked for the ad. The task counts from the show and not from the reward, so a video that is
// broken off counts too.
std::shared_ptr<RewardADNotify> GetAlwayMopubRewardAdNotify() {
    auto notify = std::make_shared<RewardADNotify>();
    notify->onAdShow.Add([] { TaskModule::Instance().OnTaskProcess(TaskType::WatchAd, TaskBattleType::None, 0, 1); });
    notify->onAdLoad.Add([] { OnRewardADChange()(); });
    notify->onAdClose.Add([] { OnRewardADChange()(); });
    return notify;
}

// The impression does not say where in the game the ad was asked for, so the place that ShowAD
// last stored is added here.
void MopubOnImpressionTrackedEvent(AdType, const std::string& network_id, const std::string& ad_source,
                                   const std::string& impression_data) {
    ZephalAnalytics::ADWorth(network_id, ad_source, ToInt(Lasting<AdLayer>().rewardSubType), impression_data);
}

}  // namespace

void SetMopubRewardId(std::string unitId) {
    Lasting<AdLayer>().adUnitReward = {AdType::Reward, std::move(unitId)};
}

void Init() {
    if (std::exchange(Lasting<AdLayer>().isInited, true)) return;
    Bridge().Init({GetAdUnit(AdType::Reward)}, false, [] { Bridge().Request(GetAdUnit(AdType::Reward)); });
    Bridge().onImpressionTrackedEvent.Add(MopubOnImpressionTrackedEvent);
    // This has to follow the bridge's Init, which makes the listeners; before that the notify
    // would be dropped.
    Bridge().SetAlwayNotify(AdType::Reward, GetAlwayMopubRewardAdNotify());
}

AdUnit GetAdUnit(AdType adType) {
    // The empty unit's type is 0, for which the bridge has no listener, so such a unit is never
    // ready.
    return adType == AdType::Reward ? Lasting<AdLayer>().adUnitReward : AdUnit{};
}

bool IsCanShowAD(AdType adType) {
    return IsCanShowAD(GetAdUnit(adType));
}

bool IsCanShowAD(const AdUnit& adUnit) {
    return Bridge().IsAdReady(adUnit);
}

ActionList<>& OnRewardADChange() {
    return Lasting<AdLayer>().onRewardADChange;
}

bool ShowAD(AdType adType, std::shared_ptr<IAdNotify> notify, ADAnalyticsID analyticsID) {
    Lasting<AdLayer>().rewardSubType = analyticsID;
    return ShowAD(GetAdUnit(adType), std::move(notify));
}

bool ShowAD(const AdUnit& adUnit, std::shared_ptr<IAdNotify> notify) {
    // After a false answer the notify has not been passed on and hears nothing.
    if (!IsCanShowAD(adUnit)) return false;
    Bridge().ShowAd(adUnit, std::move(notify));
    return true;
}

void CloseAD(AdType adType) {
    CloseAD(GetAdUnit(adType));
}

void CloseAD(const AdUnit& adUnit) {
    Bridge().CloseAd(adUnit);
}

}  // namespace ADManager
