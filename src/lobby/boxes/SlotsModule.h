#pragma once

#include <vector>

#include "app/config/beans/TreasureBoxBean.h"
#include "app/enums/DiceEnum.h"
#include "framework/collections/OrderedMap.h"

// What one chest has given.
struct RewardData {
    int goldNum = 0;
    // The chips of each kind, in the order in which they are revealed.
    OrderedMap<DiceEnum, int> rewardDic;
    std::vector<DiceEnum> legends;
};

// Rolls the contents of a chest. TreasureBoxBean says how a rarity's numbers are read.
namespace SlotsModule {

void RewardItem(RareEnum rare, const TreasureBoxBean::Slot& slot, RewardData& rewardData);
void Harvest(RewardData& rewardData, DiceEnum diceEnum, int count, RareEnum rareEnum);

}  // namespace SlotsModule
