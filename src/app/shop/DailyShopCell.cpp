/*
 * Builds one shop offer from two config rows, drawing its amount, and looks up the chest behind it
 * when it offers one.
 */
#include "app/shop/DailyShopCell.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "app/config/ConfigHelper.h"
#include "app/config/beans/DailyShopBean.h"
#include "app/config/beans/DailyShopPoolBean.h"
#include "app/config/beans/ItemListBean.h"
#include "app/util/RandomUtil.h"

// The index drawn from itemNumWeight picks from itemNum, so the two lists must match entry for
// entry.
DailyShopCell::DailyShopCell(const DailyShopBean& shopBean, const DailyShopPoolBean& poolBean)
    : gridId(shopBean.gridId),
      poolId(poolBean.poolId),
      itemNum(shopBean.itemNum.at(RandomUtil::GetRandomIndexByProbs(shopBean.itemNumWeight))),
      itemType(poolBean.itemType),
      itemId(poolBean.itemId),
      priceType(shopBean.consumesType),
      unitPrice(shopBean.unitPrice),
      bgQuality(shopBean.bgQuality) {}

const ItemListBean* DailyShopCell::ItemList() const {
    if (itemType != DailyShopEnum::ItemList) return nullptr;
    const ItemListBean* chest = FindItemList(itemId);
    if (!chest) throw std::out_of_range(fmt::format("there is no ItemListBean {}", itemId));
    return chest;
}

const ItemListBean* DailyShopCell::FindItemList(int id) {
    const auto chests = ConfigHelper::GetConfig<ItemListBean>();
    const auto found = std::ranges::find(chests, id, &ItemListBean::id);
    // Points at the row itself, not a copy, so the result must not outlive the loaded table.
    return found == chests.end() ? nullptr : &*found;
}
