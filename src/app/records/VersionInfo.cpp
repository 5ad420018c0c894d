/*
 * Brings stored player records up to date when another version of the game runs. Refresh fills in
 * the first version if none is noted, then passes a change of name or code to OnVersionChange.
 * That compares the old name with the milestones through VersionCompare, adjusts PlayerData and
 * stores the new stamp. Records that still carry kNoVersionName get no adjustments.
 */
#include "app/records/VersionInfo.h"

#include <algorithm>
#include <charconv>

#include "Version.h"
#include "app/launch/AndroidNative.h"
#include "app/records/PlayerData.h"

namespace {

// Players of the versions before these had no tutorial, and no co-op tickets.
constexpr std::string_view kFirstWithTutorial = "1.0.1";
constexpr std::string_view kFirstWithTickets = "1.0.2";

// Cuts the leading part off the caller's view: "1.0.2" gives 1 and leaves "0.2". An empty view
// gives 0, so "1.0" equals "1.0.0".
int TakeVersionPart(std::string_view& version) {
    const size_t length = std::min(version.find('.'), version.size());
    int part = 0;
    std::from_chars(version.data(), version.data() + length, part);
    version.remove_prefix(std::min(length + 1, version.size()));
    return part;
}

}  // namespace

void VersionInfo::Refresh() {
    const int code = AndroidNative::GetVersionCode();
    if (firstVersionCode == kNoVersionCode) {
        firstVersionName = kVersion;
        firstVersionCode = code;
    }
    if (versionName != kVersion || versionCode != code) OnVersionChange(versionName, versionCode, kVersion, code);
    Save();
}

void VersionInfo::OnVersionChange(std::string_view oldVersionName, int, std::string_view newVersionName,
                                  int newVersionCode) {
    const auto wasBefore = [oldVersionName](std::string_view version) {
        return oldVersionName != kNoVersionName && VersionCompare(oldVersionName, version) < 0;
    };
    // Each change is stored along with the new stamp, after which it is never made again.
    if (wasBefore(kFirstWithTutorial)) {
        PlayerData::counterInfo().GuideStepID = GameConfig::GUIDE_ID_FINISH;
        PlayerData::counterInfo().Save();
    }
    if (wasBefore(kFirstWithTickets)) {
        PlayerData::userInfo().SetPVETimes(GameConfig::PVE_TIMES_MAX);
        PlayerData::userInfo().Save();
    }
    // When Refresh calls, oldVersionName is a view of versionName itself, so this assignment has
    // to follow the comparisons.
    versionName = newVersionName;
    versionCode = newVersionCode;
    Save();
}

int VersionInfo::VersionCompare(std::string_view version1, std::string_view version2) {
    while (!version1.empty() || !version2.empty()) {
        const int part1 = TakeVersionPart(version1);
        const int part2 = TakeVersionPart(version2);
        // Parts compare as numbers, so 1.0.10 comes after 1.0.9.
        if (part1 != part2) return part1 > part2 ? 1 : -1;
    }
    return 0;
}
