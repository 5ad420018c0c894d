/*
 * Fills the shop's cells by weighted draws from two config tables, saves them and tells listeners.
 * For each cell it draws a row for the grid place, then a row from the pool which that row names.
 * The same roll serves the first start and each new day.
 */
#include "app/shop/ShopModule.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "app/config/ConfigHelper.h"
#include "app/config/beans/DailyShopBean.h"
#include "app/config/beans/DailyShopPoolBean.h"
#include "app/records/PlayerData.h"
#include "app/util/RandomUtil.h"
#include "framework/events/EventManager.h"

namespace {

// Draws by weight among the rows whose `key` is `group`.
template <class Row>
const Row& GetRandomItem(auto Row::*key, int group) {
    std::vector<const Row*> rows;
    std::vector<int> weights;
    for (const Row& row : ConfigHelper::GetConfig<Row>()) {
        // A row and its weight are added together, so an index drawn from the weights fits the
        // rows.
        if (row.*key != group) continue;
        rows.push_back(&row);
        weights.push_back(row.weight);
    }
    if (rows.empty()) throw std::out_of_range(fmt::format("{} has no rows for {}", Row::kTypeName, group));
    return *rows[RandomUtil::GetRandomIndexByProbs(weights)];
}

}  // namespace

// Not in the constructor, because whoever hears of the new offers may ask for the module.
void ShopModule::OnInit() {
    if (!PlayerData::shopInfo().dailyShopCells.front()) FreshDailyShopCells();
}

void ShopModule::FreshDailyShopCells() {
    ShopInfo& info = PlayerData::shopInfo();
    int grid = 0;
    for (auto& cell : info.dailyShopCells) {
        // Grid ids start at 1, hence the increment before use.
        const DailyShopBean& candidate = GetRandomItem(&DailyShopBean::gridId, ++grid);
        cell = std::make_shared<DailyShopCell>(candidate, GetRandomItem(&DailyShopPoolBean::poolId, candidate.poolId));
    }
    info.Save();
    // Unloading has to wait until the loop is done, because candidate refers to a row of the
    // loaded table.
    ConfigHelper::UnloadConfig<DailyShopBean>();
    ConfigHelper::UnloadConfig<DailyShopPoolBean>();
    EventManager::InvokeEvent(EventID::ON_DAILYSHOP_FRESH);
}

void ShopModule::OnDayRefresh() {
    FreshDailyShopCells();
    PlayerData::shopInfo().OnDayRefresh();
}
