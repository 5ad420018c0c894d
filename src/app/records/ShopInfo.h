#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "app/config/GameConfig.h"
#include "app/records/PlayerDataInfo.h"
#include "app/shop/DailyShopCell.h"
#include "engine/core/DateTime.h"

// Today's offers of the daily shop. ShopModule rolls them.
class ShopInfo : public PlayerDataInfo<ShopInfo> {
public:
    static constexpr std::string_view kTypeName = "ShopInfo";

    using Cells = std::array<std::shared_ptr<DailyShopCell>, GameConfig::DAILYSHOP_GRID_COUNT>;

    // The record as the cloud save carries it, under these names.
    struct ShopProgress {
        Cells dscs;
        DateTime lvfdst;

        void Fields(auto&& field) {
            field("dscs", dscs);
            field("lvfdst", lvfdst);
        }
    };

    // Null until the first roll. Shared, because a dialog may go on showing an offer that has been replaced.
    Cells dailyShopCells;
    // When the offers were last rerolled for an ad, by network time.
    DateTime lastVideoFreshDailyShopTime;

    ShopProgress GetProgress() const { return {dailyShopCells, lastVideoFreshDailyShopTime}; }
    void CovertProgress(const ShopProgress& progress) {
        dailyShopCells = progress.dscs;
        lastVideoFreshDailyShopTime = progress.lvfdst;
    }

    // The record keeps no daily count of its own.
    void OnDayRefresh() {}

    void Fields(auto&& field) {
        field("dailyShopCells", dailyShopCells);
        field("lastVideoFreshDailyShopTime", lastVideoFreshDailyShopTime);
    }

private:
    void CheckValue() override;
};
