/*
 * Settles a rewarded ad when it closes.
 */
#include "services/ads/ADNotify.h"

void RewardADNotify::OnAdClose() {
    (isRewarded ? onAdReward : onAdSkip)();
    // Cleared so that the next ad with this notify starts unrewarded.
    isRewarded = false;
    ADNotify::OnAdClose();
}
