/*
 * Numbers the reasons for coin and diamond changes in two separate lists, so a number has a
 * meaning only together with its currency: 3 is Reward for coins but PassReward for diamonds.
 */
#pragma once

#include <cstdint>

// Why the wallet changed. The analytics log these as numbers.

enum class CoinChangeReasonEnum : uint8_t {
    BuyByDiamond = 0,
    PassReward = 1,
    GM = 2,
    Reward = 3,
    PVPA = 4,
    UpDiceLv = 5,
    Signin = 10,
    DailyReward = 12,
    Task = 13,
    DailyShop = 14,
};

enum class DiamondChangeReasonEnum : uint8_t {
    BuyCoin = 0,
    GM = 2,
    PassReward = 3,
    PVPA = 4,
    Box = 5,
    Reward = 6,
    PVEA = 7,
    Signin = 10,
    ChangeName = 11,
    DailyReward = 12,
    Task = 13,
    DailyShop = 14,
};
