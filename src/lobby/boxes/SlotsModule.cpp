/*
 * Turns the numbers of one rarity's slot into kinds and chips. RewardItem chooses the reading:
 * nothing, a chance of one chip, chips spread over several kinds, or a set number of one kind.
 * Each way ends in Harvest, which writes into the RewardData that the rarities of a chest share.
 */
#include "lobby/boxes/SlotsModule.h"

#include <algorithm>
#include <optional>
#include <span>

#include "app/dice/DiceModule.h"
#include "app/util/RandomHelper.h"
#include "app/util/RandomUtil.h"

namespace {

using Slot = TreasureBoxBean::Slot;

DiceEnum AnyOf(const std::vector<DiceEnum>& kinds, RandomGenerator& random) {
    return kinds.at(random.Range(0, static_cast<int>(kinds.size())));
}

// The entries before `first` take no part.
DiceEnum ByWeight(const Slot& slot, int first) {
    // The index drawn is relative to the shortened span, so `first` is added back: with `first` at
    // 1, a draw of 0 means types[1].
    return static_cast<DiceEnum>(
        slot.types.at(first + RandomUtil::GetRandomIndexByProbs(std::span(slot.probs).subspan(first))));
}

std::optional<DiceEnum> RollChance(RareEnum rare, const Slot& slot, RandomGenerator& random) {
    // The upper bound is excluded, so the roll is 1 to 100 and a value of 30 is met 30 times in
    // 100.
    const bool isWithinFirstChance = random.Range(1, 101) <= slot.probs.at(0);
    const bool namesKinds = slot.types.size() >= 2 && slot.types.front() < 0;
    // When kinds are named, the first entry is a negative marker and its probability is that of
    // getting nothing. Otherwise it is the chance of getting a chip.
    if (namesKinds) return isWithinFirstChance ? std::nullopt : std::optional(ByWeight(slot, 1));
    if (!isWithinFirstChance) return std::nullopt;
    return AnyOf(DiceModule::Instance().GetDiceEnums(rare), random);
}

void SpreadChips(RareEnum rare, const Slot& slot, RandomGenerator& random, RewardData& rewardData) {
    if (slot.randomTypeNum < 1) return;
    const float evenShare = static_cast<float>(slot.num) / static_cast<float>(slot.randomTypeNum);
    // 100 chips over 4 kinds make an even share of 25, so least is 22 and most 27. Range leaves
    // out the upper bound, which gives shares of 22 to 26.
    const int least = static_cast<int>(evenShare * 0.9f);
    const int most = std::max(static_cast<int>(evenShare * 1.1f), 1);

    std::vector<DiceEnum> kinds = DiceModule::Instance().GetDiceEnums(rare);
    for (int chipsLeft = slot.num, kindsLeft = slot.randomTypeNum; chipsLeft > 0; --kindsLeft) {
        // Repeated on each pass, because the kind just harvested must not be drawn again.
        std::erase_if(kinds, [&rewardData](DiceEnum kind) { return rewardData.rewardDic.contains(kind); });
        const DiceEnum kind = AnyOf(kinds, random);
        // The last kind takes whatever is left, so the shares add up to slot.num exactly.
        const int share = kindsLeft == 1 ? chipsLeft : least < most ? random.Range(least, most) : least;
        SlotsModule::Harvest(rewardData, kind, share, rare);
        chipsLeft -= share;
    }
}

}  // namespace

void SlotsModule::RewardItem(RareEnum rare, const Slot& slot, RewardData& rewardData) {
    if (slot.num == 0) return;
    RandomGenerator random = RandomHelper::GetRandom();
    if (slot.num < 0) {
        if (const auto kind = RollChance(rare, slot, random)) Harvest(rewardData, *kind, 1, rare);
    } else if (slot.IsSpread()) {
        SpreadChips(rare, slot, random, rewardData);
    } else if (slot.types.size() == 1) {
        Harvest(rewardData, static_cast<DiceEnum>(slot.types.front()), slot.num, rare);
    } else if (const DiceEnum kind = ByWeight(slot, 0); !rewardData.rewardDic.contains(kind)) {
        Harvest(rewardData, kind, slot.num, rare);
    }
}

void SlotsModule::Harvest(RewardData& rewardData, DiceEnum diceEnum, int count, RareEnum rareEnum) {
    if (rareEnum == RareEnum::RARE_LEGEND) rewardData.legends.push_back(diceEnum);
    rewardData.rewardDic[diceEnum] = count;
}
