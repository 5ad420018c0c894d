#pragma once

#include "framework/core/Singleton.h"

// Rolls the daily shop's offers: when there are none yet, on each new day, and when the player watches an ad for it.
class ShopModule : public Singleton<ShopModule> {
public:
    void OnInit() override;

    void FreshDailyShopCells();
    void OnDayRefresh();
};
