#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/enums/PriceEnum.h"

// A candidate for one of the six places in the daily shop.
struct DailyShopBean {
    static constexpr std::string_view kTypeName = "DailyShopBean";

    uint16_t id = 0;
    // The place, from 1.
    uint8_t gridId = 0;
    // The pool of DailyShopPoolBean that its item comes from.
    uint16_t poolId = 0;
    // Among the candidates for the place.
    uint16_t weight = 0;
    // The amounts that can be offered, and their weights.
    std::vector<uint16_t> itemNum;
    std::vector<uint16_t> itemNumWeight;
    PriceEnum consumesType{};
    uint16_t unitPrice = 0;
    // The offer's frame, from 0 to 3.
    uint8_t bgQuality = 0;

    void Fields(auto&& field) {
        field("id", id);
        field("gridId", gridId);
        field("poolId", poolId);
        field("weight", weight);
        field("itemNum", itemNum);
        field("itemNumWeight", itemNumWeight);
        field("consumesType", consumesType);
        field("unitPrice", unitPrice);
        field("bgQuality", bgQuality);
    }
};
