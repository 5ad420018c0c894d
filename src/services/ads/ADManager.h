#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "services/ads/ADNotify.h"
#include "services/ads/AdUnit.h"

// Where in the game an ad was asked for.
enum class ADAnalyticsID : uint8_t { None, PVP_AD, PVE_AD, RefreshTask, RefreshShop };

// The rewarded videos that the player may watch for a bonus. It keeps one loaded, reports what each was worth, and
// counts it for the tasks.
//
//     const auto notify = std::make_shared<RewardADNotify>();
//     notify->onAdReward.Add([] { ... });
//     ADManager::ShowAD(AdType::Reward, notify, ADAnalyticsID::PVE_AD);
namespace ADManager {

// The unit must be set before Init, which acts once.
void SetMopubRewardId(std::string unitId);
void Init();

// Only AdType::Reward has a unit.
AdUnit GetAdUnit(AdType adType);
bool IsCanShowAD(AdType adType);
bool IsCanShowAD(const AdUnit& adUnit);
// Raised when the answer of IsCanShowAD may have changed.
ActionList<>& OnRewardADChange();

// False when no ad is ready.
bool ShowAD(AdType adType, std::shared_ptr<IAdNotify> notify, ADAnalyticsID analyticsID);
bool ShowAD(const AdUnit& adUnit, std::shared_ptr<IAdNotify> notify);
// Only a banner can be closed.
void CloseAD(AdType adType);
void CloseAD(const AdUnit& adUnit);

}  // namespace ADManager
