#pragma once

// The day's two login gifts, which the task dialog offers beside the tasks.
struct DailyLoginReward {
    int giftID1 = 0;
    int giftID2 = 0;
    bool isClaimed1 = false;
    bool isClaimed2 = false;

    void Fields(auto&& field) {
        field("giftID1", giftID1);
        field("giftID2", giftID2);
        field("isClaimed1", isClaimed1);
        field("isClaimed2", isClaimed2);
    }
};
