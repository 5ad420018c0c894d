#pragma once

#include <memory>

#include "services/ads/ADNotify.h"
#include "services/ads/AdUnit.h"

// The game's side of an ad SDK. Until the SDK is initialised nothing is ready, and requests and shows do nothing.
class IAdBridge {
public:
    virtual ~IAdBridge() = default;

    virtual bool IsInited() const = 0;
    virtual void Request(const AdUnit& adUnit) = 0;
    // `adNotify` hears the events of that kind of ad until the next one is shown.
    virtual void ShowAd(const AdUnit& adUnit, std::shared_ptr<IAdNotify> adNotify) = 0;
    virtual void CloseAd(const AdUnit& adUnit) = 0;
    virtual void SetNotify(AdType adType, std::shared_ptr<IAdNotify> adNotify) = 0;
    // Hears every event of that kind of ad, after the notify of the one being shown.
    virtual void SetAlwayNotify(AdType adType, std::shared_ptr<IAdNotify> adNotify) = 0;
    virtual bool IsAdReady(const AdUnit& adUnit) const = 0;
};
