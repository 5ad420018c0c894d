#pragma once

#include <cstdint>
#include <string_view>

#include "app/enums/DailyShopEnum.h"

// An item in one of the daily shop's pools.
struct DailyShopPoolBean {
    static constexpr std::string_view kTypeName = "DailyShopPoolBean";

    uint8_t id = 0;
    uint16_t poolId = 0;
    DailyShopEnum itemType{};
    // The kind of a die, or the id of an ItemListBean.
    uint8_t itemId = 0;
    uint16_t weight = 0;

    void Fields(auto&& field) {
        field("id", id);
        field("poolId", poolId);
        field("itemType", itemType);
        field("itemId", itemId);
        field("weight", weight);
    }
};
