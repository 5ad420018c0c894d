/*
 * Fills one shelf with the catalogue rows whose position is kBoxShop, passing each row to its
 * chest card.
 */
#pragma once

#include "lobby/shops/BoxShopItem.h"
#include "lobby/shops/CatalogueShop.h"

// The shelf on which diamonds buy chests.
class BoxShop : public CatalogueShop<BoxShopItem> {
public:
    Template boxShopItem;

    void SetData() override {
        Fill(InnerShopBean::kBoxShop, boxShopItem,
             [](BoxShopItem& item, int, const InnerShopBean& row) { item.SetData(row); });
    }
};
