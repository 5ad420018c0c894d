/*
 * Fills one shelf with the catalogue rows whose position is kCoinShop; a row's number there picks
 * the heap's picture.
 */
#pragma once

#include "lobby/shops/CatalogueShop.h"
#include "lobby/shops/CoinsShopItem.h"

// The shelf on which diamonds buy gold.
class CoinsShop : public CatalogueShop<CoinsShopItem> {
public:
    Template coinsShopItem;

    void SetData() override {
        Fill(InnerShopBean::kCoinShop, coinsShopItem,
             [](CoinsShopItem& item, int number, const InnerShopBean& row) { item.SetData(number, row); });
    }
};
