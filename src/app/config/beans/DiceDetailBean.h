#pragma once

#include <string_view>
#include <vector>

#include "app/enums/SkillEnum.h"

// The abilities that a kind has from a number of pips on. It is for designers: battles go by DiceSummaryBean.
struct DiceDetailBean {
    static constexpr std::string_view kTypeName = "DiceDetailBean";

    int ID = 0;
    int mergeLv = 0;
    std::vector<SkillEnum> skillType;

    void Fields(auto&& field) {
        field("ID", ID);
        field("mergeLv", mergeLv);
        field("skillType", skillType);
    }
};
