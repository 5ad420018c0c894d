#pragma once

#include "sdk/DevicePlugin.h"

// A made-up device. Its identifiers are drawn once for each install, and none is read from the machine's hardware.
class LocalDevicePlugin : public DevicePlugin {
public:
    void SetContext() override {}

    int GetVersionCode() override;
    std::string GetIMEI() override;
    std::string GetAndroidId() override;
    std::string GetMac() override;
    std::string GetUUID() override;
    std::string GetDeviceInfo() override;
    void RequestPermission() override {}

    std::vector<NetworkInterface> GetNetworkInterfaces() override { return {}; }
    bool RequestAdvertisingId(Action<const std::string&> onAnswer) override;
};
