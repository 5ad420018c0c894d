/*
 * Checks that each chest can be rolled at each of its ranks. CheckChest goes through the rows, and
 * CheckSlot judges one rarity's slot and returns how many kinds it can give, which CheckChest adds
 * up against the limit of a reward summary. The dice table is read first, as it decides which
 * kinds belong to a rarity. Two further rules cover the piece chest and the tutorial's first
 * chests.
 */
#include <string>
#include <vector>

#include "app/config/beans/DiceSummaryBean.h"
#include "app/config/beans/TreasureBoxBean.h"
#include "app/enums/TreasureBoxEnum.h"
#include "baker/tables/rules/Rules.h"

namespace {

using Chest = Table<TreasureBoxBean>;

constexpr int kCertain = 100;
// With fewer chips, rounding could leave a kind of a spread without any.
constexpr int kLeastChipsPerKind = 2;

// Only collectable kinds count, so a chest that lists any other die of the rarity breaks a rule.
std::set<int> KindsOf(const Table<DiceSummaryBean>& dice, RareEnum rarity) {
    std::set<int> kinds;
    for (const DiceSummaryBean& row : dice) {
        if (row.rare == rarity && IsCollectable(ToInt(row.ID))) kinds.insert(ToInt(row.ID));
    }
    return kinds;
}

// The most kinds that the slot can give.
int CheckSlot(const Chest& chest, const TreasureBoxBean& row, RareEnum rarity, const std::set<int>& kinds) {
    const TreasureBoxBean::Slot slot = row.SlotOf(rarity);
    const auto require = [&](bool holds, std::string_view rule) {
        return chest.Require(row, holds, fmt::format("{}: {}", EnumName(rarity), rule));
    };
    // A slot with Num 0 gives nothing, so its other cells are not checked.
    if (slot.num == 0) return 0;
    // The lines below take the front of both lists and pair them by index, so a slot that fails
    // here cannot be checked further.
    if (!require(!slot.types.empty() && slot.probs.size() == slot.types.size(), "Prob must be as long as Type"))
        return 0;

    // A leading -1 stands for any kind, and its entry in Prob is kept apart from the weights. With
    // Type -1, 3, 5 and Prob 20, 50, 50, the weights 50 and 50 belong to kinds 3 and 5, and for a
    // Num of -1 the 20 is the chance in per cent.
    const size_t firstListed = slot.types.front() == TreasureBoxBean::kAnyKind ? 1 : 0;
    const auto listed = std::span(slot.types).subspan(firstListed);
    require(std::ranges::all_of(listed, [&](int kind) { return kinds.contains(kind); }),
            "a kind is not of this rarity");
    require(listed.empty() || CanDraw(listed, std::span(slot.probs).subspan(firstListed)), "the weights draw nothing");
    if (slot.num < 0) {
        require(slot.num == TreasureBoxBean::kByChance && firstListed == 1,
                "a chance has Num -1, and -1 first in Type");
        require(slot.probs.front() >= 0 && slot.probs.front() <= kCertain, "a chance is from 0 to 100 per cent");
    }
    if (!slot.IsSpread()) return 1;
    require(listed.empty(), "a spread is over all kinds and lists none");
    require(slot.randomTypeNum >= 1 && slot.randomTypeNum <= std::ssize(kinds), "there are not that many kinds");
    // For 3 kinds, 6 chips are enough and 5 are not.
    require(slot.num >= kLeastChipsPerKind * slot.randomTypeNum, "a spread needs two chips for each kind");
    return slot.randomTypeNum;
}

void CheckChest(const Chest& chest, int rowCount, const Table<DiceSummaryBean>& dice) {
    RequireRowCount(chest, rowCount);
    RequireCounting(chest, &TreasureBoxBean::Rank, 1);
    for (const TreasureBoxBean& row : chest) {
        int kindCount = 0;
        for (const RareEnum rarity : EnumValues<RareEnum>())
            kindCount += CheckSlot(chest, row, rarity, KindsOf(dice, rarity));
        // Each rarity adds to the same roll: one spread over 3 kinds and two plain slots make 5
        // kinds.
        chest.Require(row, kindCount <= TreasureBoxBean::kMaxKinds, "a roll must fit the reward summary");
    }
}

// The piece chest is the one that play alone opens again and again, so it makes the whole collection obtainable.
void CheckPieceChest(const Chest& chest) {
    for (const RareEnum rarity : EnumValues<RareEnum>()) {
        // Type must be exactly -1, with no kinds listed beside it. By chance counts too, if the
        // chance is above 0. A missing Prob makes at throw, but CheckChest has noted that slot
        // before.
        const auto givesAnyKind = [&](const TreasureBoxBean& row) {
            const TreasureBoxBean::Slot slot = row.SlotOf(rarity);
            return slot.types == std::vector{TreasureBoxBean::kAnyKind} &&
                   (slot.num > 0 || (slot.num < 0 && slot.probs.at(0) > 0));
        };
        chest.Require(std::ranges::any_of(chest, givesAnyKind),
                      fmt::format("some row must give any kind of {}", EnumName(rarity)));
    }
}

}  // namespace

void CheckChestTables(TableSet& tables) {
    const auto dice = tables.Read<DiceSummaryBean>();
    for (const TreasureBoxEnum kind : EnumValues<TreasureBoxEnum>()) {
        const std::string variant = std::to_string(ToInt(kind));
        // A chest kind without a file is passed over here, but the piece chest below is read in
        // any case.
        if (tables.Has<TreasureBoxBean>(variant))
            CheckChest(tables.Read<TreasureBoxBean>(variant), kPlayerLevelCount, dice);
    }
    CheckPieceChest(tables.Read<TreasureBoxBean>(std::to_string(ToInt(TreasureBoxEnum::Coordination))));

    const auto first = tables.Read<TreasureBoxBean>(TreasureBoxBean::kFirstPieceChests);
    CheckChest(first, 2, dice);
    // This rule needs a first row; the row count has been checked above, so an exception here
    // comes after a noted problem.
    first.Require(first[0], first[0].NormalNum > 0 && first[0].NormalType == std::vector{ToInt(DiceEnum::DICE_POISON)},
                  "the tutorial needs DICE_POISON for certain");
}
