#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"

// What the game may ask about the device it is installed on. The game asks through AndroidNative.
class DevicePlugin {
public:
    struct NetworkInterface {
        std::string description;
        std::string hardwareAddress;
    };

    virtual ~DevicePlugin() = default;

    // Comes before any other call.
    virtual void SetContext() = 0;

    virtual int GetVersionCode() = 0;
    virtual std::string GetIMEI() = 0;
    virtual std::string GetAndroidId() = 0;
    virtual std::string GetMac() = 0;
    virtual std::string GetUUID() = 0;
    virtual std::string GetDeviceInfo() = 0;
    virtual void RequestPermission() = 0;

    virtual std::vector<NetworkInterface> GetNetworkInterfaces() = 0;
    // False when the device refuses, and `onAnswer` then never runs. The answer may be empty.
    virtual bool RequestAdvertisingId(Action<const std::string&> onAnswer) = 0;
};
