/*
 * Works out the version code from the game's version, and takes each identifier from StandIn under
 * a name of its own.
 */
#include "sdk/local/LocalDevicePlugin.h"

#include <fmt/core.h>

#include "Version.h"
#include "engine/system/Device.h"
#include "framework/text/StringExtension.h"
#include "sdk/local/StandIn.h"

// Two decimal digits for each part of the version: 1.2.3 is 10203.
int LocalDevicePlugin::GetVersionCode() {
    int code = 0;
    // For 1.2.3 the code goes 1, 102, 10203. A part above 99 would spill into the one before it.
    for (const auto& part : StringExtension::Split(kVersion, ".")) code = code * 100 + StringExtension::ToInt(part);
    return code;
}

std::string LocalDevicePlugin::GetIMEI() {
    return StandIn::InstallValue("Imei");
}

std::string LocalDevicePlugin::GetAndroidId() {
    return StandIn::InstallValue("DeviceId");
}

std::string LocalDevicePlugin::GetMac() {
    return StandIn::InstallValue("Mac");
}

std::string LocalDevicePlugin::GetUUID() {
    return StandIn::InstallValue("Uuid");
}

std::string LocalDevicePlugin::GetDeviceInfo() {
    return fmt::format("{}, {}", Device::Model(), Device::OperatingSystem());
}

bool LocalDevicePlugin::RequestAdvertisingId(Action<const std::string&> onAnswer) {
    // The action holds its own copy of onAnswer and uses nothing of this object, so it needs no
    // owner.
    StandIn::AnswerLater({kUnowned, [onAnswer] { onAnswer(StandIn::InstallValue("AdvertisingId")); }});
    return true;
}
