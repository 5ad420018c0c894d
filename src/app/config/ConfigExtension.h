#pragma once

#include <string>

#include "app/config/beans/GiftBean.h"
#include "app/config/beans/ItemListBean.h"

// One of the daily shop's chests as a gift, so that it is handed out like any other reward.
inline GiftBean ToGift(const ItemListBean& item) {
    return {.ID = item.id,
            .GiftType = item.itemType,
            .GiftIds = {item.itemId},
            .Icon = std::to_string(item.Icon),
            .Num = 1,
            .Name = item.Name};
}
