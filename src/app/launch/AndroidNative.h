#pragma once

#include <string>
#include <vector>

#include "sdk/DevicePlugin.h"

// The game's door to the device plug-in: each call gives what the plug-in gives.
namespace AndroidNative {

int GetVersionCode();
std::string GetIMEI();
std::string GetAndroidId();
std::string GetMacAddress();
std::string GetUUID();
std::string GetDeviceInfo();
void RequestPermission();

std::vector<DevicePlugin::NetworkInterface> GetNetworkInterfaces();
// False when the device refuses, and `onAnswer` then never runs.
bool RequestAdvertisingId(Action<const std::string&> onAnswer);

}  // namespace AndroidNative

namespace NativeUtil = AndroidNative;
