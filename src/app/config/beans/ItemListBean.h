#pragma once

#include <cstdint>
#include <string_view>

#include "app/enums/GiftEnum.h"

// A chest that the daily shop can offer.
struct ItemListBean {
    static constexpr std::string_view kTypeName = "ItemListBean";

    int id = 0;
    GiftEnum itemType{};
    // The kind of chest.
    uint8_t itemId = 0;
    // The number that names its sprite in ItemAtlas.
    uint8_t Icon = 0;
    // A text id.
    uint16_t Name = 0;
    uint8_t Content = 0;

    void Fields(auto&& field) {
        field("id", id);
        field("itemType", itemType);
        field("itemId", itemId);
        field("Icon", Icon);
        field("Name", Name);
        field("Content", Content);
    }
};
