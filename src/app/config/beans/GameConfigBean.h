#pragma once

#include <string_view>
#include <vector>

// The general tuning of battles; the table has one row. A list by round serves later rounds with its last entry.
struct GameConfigBean {
    static constexpr std::string_view kTypeName = "GameConfigBean";

    // Seconds until the boss comes, by round.
    std::vector<float> roundTimeInterval;
    // A normal virus starts with `hpBase` hit points and gains `hpBaseIncreParam0` every `hpBaseTimeInterval` seconds.
    // From round to round that gain itself grows, by the running sum of `hpBaseIncreParam1`.
    int hpBase = 0;
    int hpBaseIncreParam0 = 0;
    std::vector<int> hpBaseIncreParam1;
    std::vector<float> hpBaseTimeInterval;
    // World units a second.
    float bulletMoveSpeed = 0;
    float magicFieldMoveSpeed = 0;

    void Fields(auto&& field) {
        field("roundTimeInterval", roundTimeInterval);
        field("hpBase", hpBase);
        field("hpBaseIncreParam0", hpBaseIncreParam0);
        field("hpBaseIncreParam1", hpBaseIncreParam1);
        field("hpBaseTimeInterval", hpBaseTimeInterval);
        field("bulletMoveSpeed", bulletMoveSpeed);
        field("magicFieldMoveSpeed", magicFieldMoveSpeed);
    }
};
