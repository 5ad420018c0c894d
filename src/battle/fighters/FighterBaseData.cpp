/*
 * Resets the purse and counters of a side's record and looks after its deck. The deck is held as a
 * list with an index from kind to place; SetItems replaces both together, and IndexOfDice rebuilds
 * the index if it is empty.
 */
#include "battle/fighters/FighterBaseData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EnumNames.h"

// Leaves deck, name and standing as they are.
void FighterBaseData::Init() {
    controller = nullptr;
    spBalance = kStartSp;
    price = kPriceStep;
    comboCount = comboHalfCount = 1;
    crt = 0;
}

void FighterBaseData::DeInit() {
    controller = nullptr;
}

void FighterBaseData::SetItems(std::vector<BottomDiceData> deck) {
    items = std::move(deck);
    ResetItemsDice();
}

void FighterBaseData::ResetItemsDice() {
    itemsDic.clear();
    for (int index = 0; const BottomDiceData& item : items) {
        // The place counts up with each entry, and a failed insertion means that the kind is
        // already there.
        if (!itemsDic.emplace(item.type, index++).second) {
            throw std::invalid_argument(EnumName(item.type) + " is in the deck twice");
        }
    }
}

bool FighterBaseData::HasDice(DiceEnum kind) const {
    return std::ranges::find(items, kind, &BottomDiceData::type) != items.end();
}

int FighterBaseData::IndexOfDice(DiceEnum kind) {
    // A record that was read back from disk comes without its index.
    if (itemsDic.empty()) ResetItemsDice();
    const auto entry = itemsDic.find(kind);
    if (entry == itemsDic.end()) throw std::out_of_range(EnumName(kind) + " is not in the deck");
    return entry->second;
}

// Takes a snapshot: later changes to the deck do not show in the three lists until this runs
// again.
void FighterBaseData::SortItems() {
    sortedItems = items;
    std::ranges::sort(sortedItems, {}, &BottomDiceData::type);
    sortedItemTypes.clear();
    sortedItemBaseLvs.clear();
    for (const BottomDiceData& item : sortedItems) {
        sortedItemTypes.push_back(ToInt(item.type));
        sortedItemBaseLvs.push_back(item.lv);
    }
}
