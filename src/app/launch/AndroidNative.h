#pragma once

#include <string>

// The game's door to the device plug-in: each call gives what the plug-in gives.
namespace AndroidNative {

int GetVersionCode();
std::string GetIMEI();
std::string GetAndroidId();
std::string GetMacAddress();
std::string GetUUID();
std::string GetDeviceInfo();
void RequestPermission();

}  // namespace AndroidNative

namespace NativeUtil = AndroidNative;
