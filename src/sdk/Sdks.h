#pragma once

#include <memory>

#include "sdk/AdSdk.h"
#include "sdk/AttributionSdk.h"
#include "sdk/CrashSdk.h"
#include "sdk/DevicePlugin.h"
#include "sdk/PushSdk.h"
#include "sdk/SocialSdk.h"

// Everything that the game gets from other makers. Each starts out as its local stand-in; a port, or a test, puts its
// own in that place before the game starts.
struct Sdks {
    static Sdks& Get();

    Sdks();

    std::unique_ptr<AdSdk> ads;
    std::unique_ptr<SocialSdk> social;
    std::unique_ptr<AttributionSdk> attribution;
    std::unique_ptr<PushSdk> push;
    std::unique_ptr<CrashSdk> crash;
    std::unique_ptr<DevicePlugin> device;
};
