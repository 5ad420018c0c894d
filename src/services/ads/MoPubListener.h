#pragma once

#include <memory>
#include <string>

#include "sdk/AdSdk.h"
#include "services/ads/ADNotify.h"
#include "services/ads/AdUnit.h"

// Looks after one kind of ad. It passes the SDK's events on to the notifies on the main thread, and sees to it that
// another ad is loaded: at once after one has closed, and a little later after a failure.
class MoPubListener {
public:
    virtual ~MoPubListener() = default;

    void SetNotify(std::shared_ptr<IAdNotify> notify) { adTempNotify = Admit(std::move(notify)); }
    void SetAlwayNotify(std::shared_ptr<IAdNotify> notify) { adAlwayNotify = Admit(std::move(notify)); }

    void Request(const AdUnit& adUnit);
    virtual void Show(const std::string& id) { sdk.Show(format, id); }
    virtual bool IsReady(const std::string& id) const { return sdk.IsReady(format, id); }

    const AdSdk::Format format;

protected:
    MoPubListener(AdSdk& sdk, AdSdk::Format format, AdType adType);

    virtual void Load(const std::string& id) { sdk.Request(format, id); }
    // Null for a notify that cannot hear this kind of ad.
    virtual std::shared_ptr<IAdNotify> Admit(std::shared_ptr<IAdNotify> notify) const { return notify; }

    AdSdk& sdk;

private:
    void OnNotice(const AdSdk::Notice& notice);
    void Deliver(const AdSdk::Notice& notice);
    void Log(const std::string& what) const;

    AdType adType;
    std::shared_ptr<IAdNotify> adTempNotify;
    std::shared_ptr<IAdNotify> adAlwayNotify;
};

class MoPubListenerBanner : public MoPubListener {
public:
    explicit MoPubListenerBanner(AdSdk& sdk) : MoPubListener(sdk, AdSdk::Format::Banner, AdType::Banner) {}

    void Show(const std::string& id) override { sdk.ShowBanner(id, true); }
    bool IsReady(const std::string&) const override { return true; }

private:
    static constexpr int kPositionCode = 5;
    static constexpr int kSizeCode = 2;

    void Load(const std::string& id) override { sdk.RequestBanner(id, kPositionCode, kSizeCode); }
};

class MoPubListenerInterstitial : public MoPubListener {
public:
    explicit MoPubListenerInterstitial(AdSdk& sdk)
        : MoPubListener(sdk, AdSdk::Format::Interstitial, AdType::Interstitial) {}
};

class MoPubListenerReward : public MoPubListener {
public:
    explicit MoPubListenerReward(AdSdk& sdk) : MoPubListener(sdk, AdSdk::Format::RewardedVideo, AdType::Reward) {}

private:
    std::shared_ptr<IAdNotify> Admit(std::shared_ptr<IAdNotify> notify) const override {
        return std::dynamic_pointer_cast<IRewardAdNotify>(notify);
    }
};
