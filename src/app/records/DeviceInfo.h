#pragma once

#include <string>
#include <string_view>

#include "app/records/PlayerDataInfo.h"
#include "engine/core/Action.h"

// What identifies this device and this install to the back ends.
class DeviceInfo : public PlayerDataInfo<DeviceInfo> {
public:
    static constexpr std::string_view kTypeName = "DeviceInfo";

    int user_id = 0;
    // Made up once, and kept for the install.
    std::string udid;
    // The attribution SDK's install id, and the advertising id.
    std::string af_id;
    std::string idfa;
    std::string mac;
    std::string imei;
    std::string android_id;

    // Fills in the identifiers that are missing.
    void Refresh(Action<> onFinish);

    void Fields(auto&& field) {
        field("user_id", user_id);
        field("udid", udid);
        field("af_id", af_id);
        field("idfa", idfa);
        field("mac", mac);
        field("imei", imei);
        field("android_id", android_id);
    }

private:
    void CheckValue() override;
};
