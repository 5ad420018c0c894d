#pragma once

#include <string_view>

// Candidates for the day's two login gifts, for players up to `playerLv`. A gift id of 0 is no candidate.
struct DailyLoginAwardsBean {
    static constexpr std::string_view kTypeName = "DailyLoginAwardsBean";

    int playerLv = 0;
    int giftID1 = 0;
    int giftID2 = 0;

    void Fields(auto&& field) {
        field("playerLv", playerLv);
        field("giftID1", giftID1);
        field("giftID2", giftID2);
    }
};
