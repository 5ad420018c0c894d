#pragma once

#include "engine/core/Action.h"

// Hears what becomes of an ad.
class IAdNotify {
public:
    virtual ~IAdNotify() = default;

    virtual void OnAdLoad() = 0;
    virtual void OnAdLoadFailed() = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdClick() = 0;
    virtual void OnAdClose() = 0;
};

class IRewardAdNotify : public virtual IAdNotify {
public:
    virtual void OnAdReward() = 0;
};

// Turns an ad's events into callbacks.
class ADNotify : public virtual IAdNotify {
public:
    ActionList<> onAdLoad, onAdLoadFailed, onAdShow, onAdClick, onAdClose;

    void OnAdLoad() override { onAdLoad(); }
    void OnAdLoadFailed() override { onAdLoadFailed(); }
    void OnAdShow() override { onAdShow(); }
    void OnAdClick() override { onAdClick(); }
    void OnAdClose() override { onAdClose(); }
};

// Holds the verdict back until the ad has closed: then either onAdReward or onAdSkip runs, and onAdClose after it.
// An ad may outlive the screen that asked for it, so what changes the player's records must not be owned by that
// screen.
class RewardADNotify : public ADNotify, public IRewardAdNotify {
public:
    ActionList<> onAdReward, onAdSkip;

    void OnAdReward() override { isRewarded = true; }
    void OnAdClose() override;

private:
    bool isRewarded = false;
};
