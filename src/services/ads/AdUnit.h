#pragma once

#include <string>

enum class AdType { Banner = 1, Interstitial, Reward, Feed };

// A place where ads come from: their kind, and the ad SDK's name for the source. The empty unit has neither.
struct AdUnit {
    AdType adType{};
    std::string id;

    bool operator==(const AdUnit&) const = default;
    std::string ToString() const;
};
