#pragma once

#include <cstdint>
#include <string_view>

#include "app/config/GameConfig.h"
#include "app/records/PlayerDataInfo.h"
#include "engine/core/Math.h"

// How far the player is through the tutorial and the sign-in, and which hints and offers have been shown.
class CounterInfo : public PlayerDataInfo<CounterInfo> {
public:
    static constexpr std::string_view kTypeName = "CounterInfo";

    // What versions before BattleInfo counted: duels and co-op battles.
    int pvpTimes = 0;
    int numPVEA = 0;

    // Launches, and days with a launch.
    int loginTime = 0;
    int loginDays = 0;
    // Sign-in rewards collected, and whether today's is among them.
    uint8_t signinDays = 0;
    bool todaySignined = false;
    int pieceBoxOpenTimes = 0;

    int GuideStepID = GameConfig::GUIDE_ID_START;
    // Warnings shown of a virus near the end of each lane.
    uint8_t UpDangerGuideTimes = 0;
    uint8_t DownDangerGuideTimes = 0;
    int changeNameCount = 0;
    // Merge tips shown.
    int TipsShow = 0;
    bool SkipGuide = false;
    bool IsFacebookLogin = false;
    bool isSignDialogShowed = false;
    // Co-op matches in a row without a strong partner.
    uint16_t pveNoAdvancedPartner = 0;
    bool isFreeChangeNameShow = false;
    bool isFreeChangeNameClick = false;
    bool isPracticeHintShow = false;
    bool isGetPushPermission = false;
    bool isRequestPushPermission = false;
    // The battles played at the first loss, or -1 before it; and the losses that count towards an offer of help.
    int firstLoseTotalNum = -1;
    int loseCount = 0;

    bool IsGuideFinish() const { return GuideStepID >= GameConfig::GUIDE_ID_FINISH; }

    void OnDayRefresh() {
        todaySignined = false;
        loginDays = AddSaturated(loginDays, 1);
    }

    void Fields(auto&& field) {
        field("pvpTimes", pvpTimes);
        field("numPVEA", numPVEA);
        field("loginTime", loginTime);
        field("loginDays", loginDays);
        field("signinDays", signinDays);
        field("todaySignined", todaySignined);
        field("pieceBoxOpenTimes", pieceBoxOpenTimes);
        field("GuideStepID", GuideStepID);
        field("UpDangerGuideTimes", UpDangerGuideTimes);
        field("DownDangerGuideTimes", DownDangerGuideTimes);
        field("changeNameCount", changeNameCount);
        field("TipsShow", TipsShow);
        field("SkipGuide", SkipGuide);
        field("IsFacebookLogin", IsFacebookLogin);
        field("isSignDialogShowed", isSignDialogShowed);
        field("pveNoAdvancedPartner", pveNoAdvancedPartner);
        field("isFreeChangeNameShow", isFreeChangeNameShow);
        field("isFreeChangeNameClick", isFreeChangeNameClick);
        field("isPracticeHintShow", isPracticeHintShow);
        field("isGetPushPermission", isGetPushPermission);
        field("isRequestPushPermission", isRequestPushPermission);
        field("firstLoseTotalNum", firstLoseTotalNum);
        field("loseCount", loseCount);
    }

private:
    void CheckValue() override;
};
