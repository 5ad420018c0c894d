#pragma once

#include <cstdint>

#include "app/enums/DailyShopEnum.h"
#include "app/enums/PriceEnum.h"

struct DailyShopBean;
struct DailyShopPoolBean;
struct ItemListBean;

// One of the daily shop's six offers.
struct DailyShopCell {
    // Its place, from 1.
    uint8_t gridId = 0;
    uint16_t poolId = 0;
    uint16_t itemNum = 0;
    DailyShopEnum itemType{};
    uint8_t itemId = 0;
    PriceEnum priceType{};
    uint16_t unitPrice = 0;
    uint8_t bgQuality = 0;
    bool isClaimed = false;

    DailyShopCell() = default;
    // Draws the amount.
    DailyShopCell(const DailyShopBean& shopBean, const DailyShopPoolBean& poolBean);

    // The chest on offer; null when the offer is something else. Throws when the table has no such chest.
    const ItemListBean* ItemList() const;
    // Null when the table has no such chest. Throws when the table cannot be read.
    static const ItemListBean* FindItemList(int id);

    void Fields(auto&& field) {
        field("gridId", gridId);
        field("poolId", poolId);
        field("itemNum", itemNum);
        field("itemType", itemType);
        field("itemId", itemId);
        field("priceType", priceType);
        field("unitPrice", unitPrice);
        field("bgQuality", bgQuality);
        field("isClaimed", isClaimed);
    }
};
