/*
 * Forwards each call to the device plug-in that Sdks holds. The calls all go through Plugin(),
 * whose ConnectedPlugin sets the context in its constructor, before the first call is passed on.
 */
#include "app/launch/AndroidNative.h"

#include "engine/core/Lasting.h"
#include "sdk/Sdks.h"

namespace AndroidNative {

namespace {

struct ConnectedPlugin {
    // The reference is bound before this body runs, although it is declared below, so SetContext
    // already has its plug-in.
    ConnectedPlugin() { nativeObj.SetContext(); }

    DevicePlugin& nativeObj = *Sdks::Get().device;
};

DevicePlugin& Plugin() {
    return Lasting<ConnectedPlugin>().nativeObj;
}

}  // namespace

int GetVersionCode() {
    return Plugin().GetVersionCode();
}

std::string GetIMEI() {
    return Plugin().GetIMEI();
}

std::string GetAndroidId() {
    return Plugin().GetAndroidId();
}

std::string GetMacAddress() {
    return Plugin().GetMac();
}

std::string GetUUID() {
    return Plugin().GetUUID();
}

std::string GetDeviceInfo() {
    return Plugin().GetDeviceInfo();
}

void RequestPermission() {
    Plugin().RequestPermission();
}

std::vector<DevicePlugin::NetworkInterface> GetNetworkInterfaces() {
    return Plugin().GetNetworkInterfaces();
}

bool RequestAdvertisingId(Action<const std::string&> onAnswer) {
    return Plugin().RequestAdvertisingId(std::move(onAnswer));
}

}  // namespace AndroidNative
