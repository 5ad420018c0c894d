#pragma once

#include "app/enums/PriceEnum.h"
#include "engine/draw/Sprite.h"

// What something costs, and in which currency.
struct Price {
    static const Price Default;

    PriceEnum priceEnum = PriceEnum::Free;
    int price = 0;

    bool IsInGold() const { return priceEnum == PriceEnum::Coin; }
    Sprite CurrencyIcon() const;
    // When the player cannot pay, a toast says what is lacking.
    bool CheckAffordable() const;
};

inline constexpr Price Price::Default{};
