#pragma once

#include <optional>

#include "backend/Call.h"
#include "settings/Settings.h"

// The back end's analytics service. It checks each signed form, hands out the start-up configuration and prices ads.
// Nobody reads statistics here, so it keeps none.
class AnalyticsServer {
public:
    explicit AnalyticsServer(const Settings& settings);

    // Nothing when the call is not for this service.
    std::optional<HttpResponse> Answer(const Call& call) const;

private:
    bool IsSigned(const Call& call) const;

    Settings::Analytics keys;
    std::string encryptedStartUpConfig;
};
