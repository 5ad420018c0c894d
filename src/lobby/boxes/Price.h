#pragma once

#include "app/enums/PriceEnum.h"

// What something costs, and in which currency.
struct Price {
    static const Price Default;

    PriceEnum priceEnum = PriceEnum::Free;
    int price = 0;
};

inline constexpr Price Price::Default{};
