/*
 * Checks the daily shop's item pools and offers, then a separate JSON catalogue. An offer does not
 * name its items but a poolId, and every pool item with that poolId must suit the offer's price
 * and amounts. The pools are therefore read and checked before the offers. The catalogue depends
 * only on the gift table, which confirms that an entry at the box position leads to a chest.
 */
#include <nlohmann/json.hpp>

#include "app/config/beans/DailyShopBean.h"
#include "app/config/beans/DailyShopPoolBean.h"
#include "app/config/beans/GiftBean.h"
#include "app/config/beans/ItemListBean.h"
#include "baker/core/Source.h"
#include "baker/tables/rules/Rules.h"

namespace {

constexpr int kOfferFrameCount = 4;
constexpr int kCoinShop = 1;
constexpr int kBoxShop = 2;

// The shop hands out gold and diamonds without asking for payment, and cannot give dice away.
bool CanBeSoldFor(DailyShopEnum item, PriceEnum price) {
    switch (item) {
        case DailyShopEnum::Coin:
        case DailyShopEnum::Diamond: return price == PriceEnum::Free;
        case DailyShopEnum::Dice: return price != PriceEnum::Free;
        default: return true;
    }
}

void CheckPools(const Table<DailyShopPoolBean>& pools, const Table<ItemListBean>& chests) {
    RequireUniqueIds(pools, &DailyShopPoolBean::id);
    for (const DailyShopPoolBean& item : pools) {
        pools.Require(item, IsEnumerator(item.itemType) && item.weight > 0, "an item needs a known type and a weight");
        if (item.itemType == DailyShopEnum::Dice)
            pools.Require(item, IsCollectable(item.itemId), "this die cannot be collected");
        if (item.itemType == DailyShopEnum::ItemList) pools.RequireId(item, item.itemId, chests, &ItemListBean::id);
    }
}

void CheckOffer(const Table<DailyShopBean>& offers, const DailyShopBean& offer, const Table<DailyShopPoolBean>& pools) {
    offers.RequireId(offer, offer.poolId, pools, &DailyShopPoolBean::poolId);
    offers.Require(offer, offer.weight > 0 && AreAllAbove(offer.itemNum, 0), "weight and amounts must be above 0");
    offers.Require(offer, CanDraw(offer.itemNum, offer.itemNumWeight), "each amount needs a weight");
    offers.Require(offer, IsOneOf(offer.consumesType, {PriceEnum::Free, PriceEnum::Coin, PriceEnum::Diamond}),
                   "an offer is Free, or costs Coin or Diamond");
    // Both sides must be true or both false: Free at 5 fails, and so does Coin at 0.
    offers.Require(offer, (offer.consumesType == PriceEnum::Free) == (offer.unitPrice == 0),
                   "only Free has no unitPrice");
    offers.Require(offer, offer.bgQuality < kOfferFrameCount, "there is no such frame");
    for (const DailyShopPoolBean& item : pools) {
        // Several items can share a poolId, so the loop goes on after the first match, and one
        // unsuitable item is enough to fail the offer.
        if (item.poolId != offer.poolId) continue;
        offers.Require(offer, CanBeSoldFor(item.itemType, offer.consumesType),
                       "gold and diamonds are Free, dice never");
        offers.Require(offer, item.itemType != DailyShopEnum::ItemList || offer.itemNum == std::vector<uint16_t>{1},
                       "chests come one at a time");
    }
}

bool IsSoundCatalogueEntry(const nlohmann::json& entry, const Table<GiftBean>& gifts) {
    // value throws on anything but an object, so the type is tested first. A missing key reads as
    // 0, which fails the price test here and matches neither position below.
    if (!entry.is_object() || entry.value("price", 0) <= 0) return false;
    const int position = entry.value("position", 0);
    const int content = entry.value("content", 0);
    if (position == kCoinShop) return content > 0;
    const GiftBean* gift = gifts.Find(&GiftBean::ID, content);
    return position == kBoxShop && gift && gift->GiftType == GiftEnum::Box;
}

void CheckCatalogue(const Source& catalogue, const Table<GiftBean>& gifts) {
    // A parse failure does not throw here; it gives a discarded value, which is no array and so
    // ends in the error below.
    const auto entries = nlohmann::json::parse(catalogue.text, nullptr, false);
    if (!entries.is_array()) throw BakeError(catalogue.path, 1, "the catalogue must be a JSON array");
    size_t offset = 0;
    for (const nlohmann::json& entry : entries) {
        // Moves on to the next opening brace so that an error can name a line. Starting at 1 loses
        // nothing, because the array's own bracket comes before the first brace.
        offset = catalogue.text.find('{', offset + 1);
        if (IsSoundCatalogueEntry(entry, gifts)) continue;
        throw BakeError(catalogue.path, catalogue.LineAt(offset),
                        "an entry has a price, and gold at position 1 or a chest's gift id at position 2");
    }
}

}  // namespace

void CheckShopTables(TableSet& tables) {
    const auto pools = tables.Read<DailyShopPoolBean>();
    CheckPools(pools, tables.Read<ItemListBean>());

    const auto offers = tables.Read<DailyShopBean>();
    RequireUniqueIds(offers, &DailyShopBean::id);
    for (const DailyShopBean& offer : offers) CheckOffer(offers, offer, pools);
    // Grid places count from 1, and a null result from Find means that no offer has that gridId.
    for (int place = 1; place <= GameConfig::DAILYSHOP_GRID_COUNT; ++place) {
        offers.Require(offers.Find(&DailyShopBean::gridId, place), fmt::format("gridId {} has no candidate", place));
    }

    CheckCatalogue(Source::Read(tables.Sources() / "text/innershopbeans.json"), tables.Read<GiftBean>());
}
