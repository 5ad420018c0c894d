#pragma once

#include <string_view>

#include "app/records/PlayerDataInfo.h"

// The switches of the settings dialog. Setting one takes effect and is saved at once.
class SettingInfo : public PlayerDataInfo<SettingInfo> {
public:
    static constexpr std::string_view kTypeName = "SettingInfo";

    bool IsMusicOn() const { return isMusicOn; }
    bool IsSoundOn() const { return isSoundOn; }
    bool IsVibratorOn() const { return isVibratorOn; }
    void SetIsMusicOn(bool value);
    void SetIsSoundOn(bool value);
    void SetIsVibratorOn(bool value);

    void Fields(auto&& field) {
        field("isMusicOn", isMusicOn);
        field("isSoundOn", isSoundOn);
        field("isVibratorOn", isVibratorOn);
    }

private:
    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isVibratorOn = true;
};
