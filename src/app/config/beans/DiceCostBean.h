#pragma once

#include <string_view>

#include "app/enums/RareEnum.h"

// The price of raising a die of one rarity to one level. A new die starts just below the first level that costs chips.
struct DiceCostBean {
    static constexpr std::string_view kTypeName = "DiceCostBean";

    RareEnum rare{};
    int lv = 0;
    int chipCostLvUp = 0;
    int coinCostLvUp = 0;
    // What reaching the level adds to the player's critical damage factor.
    float crtLvUp = 0;

    void Fields(auto&& field) {
        field("rare", rare);
        field("lv", lv);
        field("chipCostLvUp", chipCostLvUp);
        field("coinCostLvUp", coinCostLvUp);
        field("crtLvUp", crtLvUp);
    }
};
