#pragma once

#include <memory>

#include "services/ads/ADManager.h"
#include "services/ads/ADNotify.h"

// Plays the ad that a button of the lobby offers a reward for. When none is ready, a toast says so.
void ShowRewardAd(std::shared_ptr<RewardADNotify> notify, ADAnalyticsID id);
