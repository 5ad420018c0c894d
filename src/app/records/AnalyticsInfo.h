#pragma once

#include <string_view>

#include "app/records/PlayerDataInfo.h"

// What the analytics have been told already.
class AnalyticsInfo : public PlayerDataInfo<AnalyticsInfo> {
public:
    static constexpr std::string_view kTypeName = "AnalyticsInfo";

    // Each is set when its event, which is sent once for an install, has gone.
    bool firstHome = false;
    bool firstClickPVPA = false;
    bool firstStartPVPA = false;
    bool firstFinishPVPA = false;
    // Levels gained in the collection.
    int diceUpLvTimes = 0;

    void Fields(auto&& field) {
        field("firstHome", firstHome);
        field("firstClickPVPA", firstClickPVPA);
        field("firstStartPVPA", firstStartPVPA);
        field("firstFinishPVPA", firstFinishPVPA);
        field("diceUpLvTimes", diceUpLvTimes);
    }
};
