#pragma once

#include <span>
#include <string>

#include "app/config/beans/GiftBean.h"
#include "app/enums/ChangeReasonEnums.h"
#include "app/enums/DiceEnum.h"
#include "engine/core/Action.h"
#include "engine/draw/Sprite.h"

class Node;

// What the shops, the sign-in and the tasks have in common: showing a row of the gift table, and handing it over.
// The game hands out no backgrounds and no packages; such a gift is invalid data, and throws.
namespace Gifts {

// Where a gift comes from, as the wallet reports it.
struct Source {
    CoinChangeReasonEnum gold;
    DiamondChangeReasonEnum diamonds;
    // The player may put a chest back unopened, and claim it later.
    bool mayPutChestBack = false;
};

inline constexpr Source kSignin{CoinChangeReasonEnum::Signin, DiamondChangeReasonEnum::Signin, true};
inline constexpr Source kTasks{CoinChangeReasonEnum::DailyReward, DiamondChangeReasonEnum::DailyReward};
inline constexpr Source kDailyShop{CoinChangeReasonEnum::DailyShop, DiamondChangeReasonEnum::DailyShop};

// Throws when the table has no such row.
const GiftBean& WithId(int id);
// The kind of a gift of a die.
DiceEnum KindOf(const GiftBean& gift);
Sprite PictureOf(const GiftBean& gift);
// Such as "x200".
std::string CountOf(const GiftBean& gift);

// Hands the gifts over; amounts rise from `picture`. `onGranted` marks them claimed, which is saved together with them.
// It runs at once, or for a chest when that is opened, so that a quit in between does not cost the chest.
void Grant(std::span<const GiftBean> gifts, Source source, const Node& picture, const Action<>& onGranted);
// Shows what a chest may hold, or the page of a die on `diceLayer`.
void Preview(const GiftBean& gift, int diceLayer);

}  // namespace Gifts
