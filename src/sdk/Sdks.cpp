/*
 * Builds the shared set of SDKs, with a local implementation in each slot.
 */
#include "sdk/Sdks.h"

#include "engine/core/Lasting.h"
#include "sdk/local/LocalAdSdk.h"
#include "sdk/local/LocalAttributionSdk.h"
#include "sdk/local/LocalCrashSdk.h"
#include "sdk/local/LocalDevicePlugin.h"
#include "sdk/local/LocalPushSdk.h"
#include "sdk/local/LocalSocialSdk.h"

Sdks& Sdks::Get() {
    return Lasting<Sdks>();
}

// No slot starts out null, so code such as CrashReport calls through its pointer without a check.
Sdks::Sdks()
    : ads(std::make_unique<LocalAdSdk>()),
      social(std::make_unique<LocalSocialSdk>()),
      attribution(std::make_unique<LocalAttributionSdk>()),
      push(std::make_unique<LocalPushSdk>()),
      crash(std::make_unique<LocalCrashSdk>()),
      device(std::make_unique<LocalDevicePlugin>()) {}
