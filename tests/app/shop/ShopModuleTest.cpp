/*
 * Checks how the daily shop is filled, both over many refreshes and for the drawing of a single
 * cell's amount. The cells are read through a reference to the player's record, so each refresh
 * shows up in the same variable.
 */
#include <set>

#include "app/config/beans/DailyShopBean.h"
#include "app/config/beans/DailyShopPoolBean.h"
#include "app/shop/ShopModule.h"
#include "support/RecordsTest.h"

using ShopModuleTest = RecordsTest;

TEST_F(ShopModuleTest, EachRollFillsTheSixPlacesAnew) {
    const ShopInfo::Cells& cells = PlayerData::shopInfo().dailyShopCells;
    ShopModule& shop = ShopModule::Instance();
    std::set<int> itemsSeen;
    for (int day = 0; day < 50; ++day) {
        int place = 0;
        for (const auto& cell : cells) {
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->gridId, ++place);
            // Marks the cell as claimed while checking that it wasn't, so the next round fails if
            // a refresh reuses an old cell.
            EXPECT_FALSE(std::exchange(cell->isClaimed, true));
            EXPECT_EQ(cell->ItemList() != nullptr, cell->itemType == DailyShopEnum::ItemList);
            itemsSeen.insert(cell->itemId);
        }
        shop.OnDayRefresh();
    }
    // With six places, more than 12 different items must have appeared over the 50 rolls.
    EXPECT_GT(itemsSeen.size(), 2 * cells.size());
}

TEST_F(ShopModuleTest, TheAmountIsDrawnByItsWeight) {
    // Only the third weight is above zero, so the draw is certain to give 30.
    const DailyShopBean candidate{.itemNum = {10, 20, 30}, .itemNumWeight = {0, 0, 5}};
    EXPECT_EQ(DailyShopCell(candidate, DailyShopPoolBean{}).itemNum, 30);
}
