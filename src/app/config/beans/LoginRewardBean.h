#pragma once

#include <string_view>

// The gift of one sign-in day. The first row is the first day.
struct LoginRewardBean {
    static constexpr std::string_view kTypeName = "LoginRewardBean";

    int ID = 0;
    int GiftID = 0;

    void Fields(auto&& field) {
        field("ID", ID);
        field("GiftID", GiftID);
    }
};
