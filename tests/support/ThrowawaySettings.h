#pragma once

#include "engine/crypto/Guid.h"
#include "settings/Settings.h"

// The build's settings with keys made up for one test, which may then show on a command line or in a failure.
inline Settings ThrowawaySettings() {
    const auto secret = [](size_t length) { return Guid::NewDigits().substr(0, length); };
    Settings settings = Settings::Get();
    settings.gameServer = {.key = secret(16), .iv = secret(16), .signingSalt = secret(12)};
    settings.analytics = {.appKey = secret(16),
                          .signingSecret = secret(32),
                          .ivSalt = secret(16),
                          .startUpConfig = R"({"mopub":{"reward":"unit"}})"};
    settings.contentHost = {.key = secret(16), .ivSuffix = secret(16)};
    settings.probeSites = {};
    settings.webPages = {};
    return settings;
}
