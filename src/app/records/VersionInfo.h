#pragma once

#include <string>
#include <string_view>

#include "app/records/PlayerDataInfo.h"

// The version of the game that wrote the records, so that a newer one can bring them up to date.
class VersionInfo : public PlayerDataInfo<VersionInfo> {
public:
    static constexpr std::string_view kTypeName = "VersionInfo";
    static constexpr std::string_view kNoVersionName = "0.0.0";
    static constexpr int kNoVersionCode = -1;

    std::string firstVersionName;
    int firstVersionCode = kNoVersionCode;
    std::string versionName = std::string(kNoVersionName);
    int versionCode = 0;

    // Stamps the records with the running version.
    void Refresh();
    void OnVersionChange(std::string_view oldVersionName, int oldVersionCode, std::string_view newVersionName,
                         int newVersionCode);
    // -1, 0 or 1. A part counts as the number it starts with, or as 0.
    static int VersionCompare(std::string_view version1, std::string_view version2);

    void Fields(auto&& field) {
        field("firstVersionName", firstVersionName);
        field("firstVersionCode", firstVersionCode);
        field("versionName", versionName);
        field("versionCode", versionCode);
    }
};
