#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Action.h"

// The ad-mediation SDK, as far as the game uses it. An implementation may raise its events on any thread.
class AdSdk {
public:
    enum class Format { Banner, Interstitial, RewardedVideo };
    // A banner is shown when it expands and closed when it collapses. Only a video expires, fails to play or rewards.
    enum class Event { Loaded, LoadFailed, Expired, FailedToPlay, Clicked, Shown, Closed, Rewarded };

    struct Notice {
        Format format;
        Event event;
        std::string unitId;
        std::string error;
    };

    // An ad that counts as seen, and who pays for it.
    struct Impression {
        std::string formatName;
        std::string placementId;
        std::string groupName;
        std::string groupType;
        std::string networkName;
        std::string json;
    };

    struct Configuration {
        std::string unitId;
        int logLevel = 0;
        std::string storeAppId;
        bool usesLocation = false;
        // The keys of the networks that the SDK mediates, by network and name.
        std::map<std::string, std::map<std::string, std::string>> networkKeys;
    };

    Configuration configuration;

    ActionList<> onInitialised;
    ActionList<const Notice&> onNotice;
    ActionList<const std::string& /*unitId*/, const Impression&> onImpression;

    virtual ~AdSdk() = default;

    virtual void Initialise() = 0;
    virtual void ReportApplicationOpen(const std::string& storeAppId) = 0;
    virtual void EnableLocationSupport(bool isEnabled) = 0;
    virtual void LoadPlugins(Format format, const std::vector<std::string>& unitIds) = 0;

    // For the two formats that fill the screen.
    virtual void Request(Format format, const std::string& unitId) = 0;
    virtual bool IsReady(Format format, const std::string& unitId) const = 0;
    virtual void Show(Format format, const std::string& unitId) = 0;

    virtual void RequestBanner(const std::string& unitId, int positionCode, int sizeCode) = 0;
    virtual void ShowBanner(const std::string& unitId, bool isShown) = 0;
};
