#pragma once

#include <string_view>

// One possible reward for the tasks of an awards level: a single gift (`giftID2` is then 0), or gold and diamonds.
struct TaskAwardsBean {
    static constexpr std::string_view kTypeName = "TaskAwardsBean";

    int awardsLevel = 0;
    int giftID1 = 0;
    int giftID2 = 0;

    void Fields(auto&& field) {
        field("awardsLevel", awardsLevel);
        field("giftID1", giftID1);
        field("giftID2", giftID2);
    }
};
