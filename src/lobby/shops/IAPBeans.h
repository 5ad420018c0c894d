#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "framework/core/Singleton.h"

// One offer of the coin shop or the box shop.
struct InnerShopBean {
    static constexpr int kCoinShop = 1;
    static constexpr int kBoxShop = 2;

    // Which of the two shops.
    int position = 0;
    // In diamonds.
    int price = 0;
    // An amount of gold, or the id of the gift that describes the box.
    int content = 0;

    void Fields(auto&& field) {
        field("position", position);
        field("price", price);
        field("content", content);
    }
};

// The catalogue of what diamonds buy.
class IAPBeans : public Singleton<IAPBeans> {
public:
    // Empty until loaded.
    std::vector<InnerShopBean> innerBeans;

    // Throws std::runtime_error, naming the file, when the baked catalogue is missing or damaged.
    void LoadConfig(const Action<>& onLoaded);
};
