#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Action.h"

// The install-attribution SDK. It names this install, says where it came from, and takes in-app events.
class AttributionSdk {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~AttributionSdk() = default;

    virtual void SetDebug(bool isDebug) = 0;
    virtual void Start(const std::string& key, const std::string& appId) = 0;
    // The data is a JSON text.
    virtual void RequestConversionData(Action<const std::string&> onData) = 0;

    // Empty while the SDK has none.
    virtual std::string InstallId() = 0;
    // Enough of an install id to tell installs apart in a log or a journal. The whole id names the install to the
    // servers, so nothing that others may read holds it.
    static std::string ShortenedInstallId(std::string_view id) {
        constexpr size_t kShownLength = 6;
        return std::string(id.substr(0, kShownLength)) + "...";
    }
    virtual void LogEvent(std::string_view name, const Values& values) = 0;
};
