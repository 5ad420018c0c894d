#pragma once

#include <string_view>
#include <vector>

// The numbers of one kind's ability. The row's position is the kind's number, and each list has an entry for every
// parameter; what a parameter means is the ability's affair.
struct SkillBean {
    static constexpr std::string_view kTypeName = "SkillBean";
    static constexpr int kFormatNumber = 0;
    static constexpr int kFormatSeconds = 1;
    static constexpr int kFormatPercent = 2;

    int ID = 0;
    // A parameter's value, and what each level, power-up and pip above the first adds.
    std::vector<float> param;
    std::vector<float> paramLvUp;
    std::vector<float> paramUpgradeUp;
    std::vector<float> paramMergeUp;
    // How the dice's detail page shows it: one of the formats above, under this text id. Label 0 hides it.
    std::vector<int> paramFormat;
    std::vector<int> paramName;

    void Fields(auto&& field) {
        field("ID", ID);
        field("param", param);
        field("paramLvUp", paramLvUp);
        field("paramUpgradeUp", paramUpgradeUp);
        field("paramMergeUp", paramMergeUp);
        field("paramFormat", paramFormat);
        field("paramName", paramName);
    }
};
