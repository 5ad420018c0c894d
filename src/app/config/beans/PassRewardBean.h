#pragma once

#include <string_view>

// One stop on the pass track: the trophies that unlock it, and the gifts of its normal and its VIP row.
struct PassRewardBean {
    static constexpr std::string_view kTypeName = "PassRewardBean";
    static constexpr int kRowCount = 70;

    int ID = 0;
    int Grail = 0;
    int GiftID1 = 0;
    int GiftID2 = 0;

    void Fields(auto&& field) {
        field("ID", ID);
        field("Grail", Grail);
        field("GiftID1", GiftID1);
        field("GiftID2", GiftID2);
    }
};
