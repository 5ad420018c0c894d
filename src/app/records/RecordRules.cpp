#include "app/records/RecordRules.h"

#include <algorithm>
#include <array>
#include <set>

#include "app/config/GameConfig.h"
#include "app/config/beans/ItemListBean.h"
#include "app/dice/DiceModule.h"
#include "app/records/DiceBagInfo.h"
#include "engine/core/EnumNames.h"

namespace {

constexpr std::array kStarterDeck = {DiceEnum::DICE_FIRE, DiceEnum::DICE_ELECT, DiceEnum::DICE_WIND, DiceEnum::DICE_ICE,
                                     DiceEnum::DICE_BROKEN};

void CheckItems(RecordRules::Collection& items, RecordCheck& check) {
    const DiceModule& catalogue = DiceModule::Instance();
    RecordRules::Collection kept;
    for (auto& [kind, item] : items) {
        if (!check.Holds(RecordRules::IsCollectableKind(kind), "an unknown kind of dice")) continue;
        if (!check.Holds(item.type == kind, "an unknown kind of dice")) item.type = kind;
        // A level that is merely too low for its rarity is raised afterwards.
        const int maxLv = RecordRules::MaxBaseLvOf(kind);
        if (!check.Holds(item.baseLv >= 0 && item.baseLv <= maxLv, "a dice level out of range")) {
            item.baseLv = std::clamp(item.baseLv, catalogue.InitBaseLvOf(kind), maxLv);
        }
        if (!check.Holds(item.chipNum >= 0, "a negative number of chips")) item.chipNum = 0;
        kept[kind] = item;
    }
    // Fewer than five kinds make no deck.
    if (std::ssize(kept) < DiceGroup::kSize) {
        for (const DiceEnum kind : kStarterDeck) {
            if (!check.Holds(kept.contains(kind), "too few kinds of dice for a deck")) {
                kept[kind] = DiceItem(kind, catalogue.InitBaseLvOf(kind));
            }
        }
    }
    items = std::move(kept);
}

// Keeps the owned kinds in their slots, each once, and fills the other slots.
void CheckDeck(const RecordRules::Collection& items, DiceGroup& deck, RecordCheck& check) {
    std::vector<DiceEnum> slots(DiceGroup::kSize, DiceEnum{});
    std::vector<bool> isKept(DiceGroup::kSize, false);
    std::set<DiceEnum> inDeck;
    for (int slot = 0; slot < std::min<int>(std::ssize(deck.items), DiceGroup::kSize); ++slot) {
        const DiceEnum kind = deck.items[slot];
        if (items.contains(kind) && inDeck.insert(kind).second) {
            slots[slot] = kind;
            isKept[slot] = true;
        }
    }
    const bool isSound =
        std::ssize(deck.items) == DiceGroup::kSize && std::ranges::count(isKept, true) == DiceGroup::kSize;
    if (check.Holds(isSound, "a deck that is not five owned kinds")) return;

    std::vector<DiceEnum> fillers(kStarterDeck.begin(), kStarterDeck.end());
    for (const auto& [kind, item] : items) fillers.push_back(kind);
    auto filler = fillers.begin();
    for (int slot = 0; slot < DiceGroup::kSize; ++slot) {
        if (isKept[slot]) continue;
        while (!items.contains(*filler) || inDeck.contains(*filler)) ++filler;
        slots[slot] = *filler;
        inDeck.insert(*filler);
    }
    deck.items = std::move(slots);
}

}  // namespace

namespace RecordRules {

bool IsCollectableKind(DiceEnum kind) {
    if (!IsEnumerator(kind)) return false;
    const DiceModule& catalogue = DiceModule::Instance();
    return std::ranges::count(catalogue.GetDiceEnums(catalogue.SummaryOf(kind).rare), kind) > 0;
}

int MaxBaseLvOf(DiceEnum kind) {
    const DiceModule& catalogue = DiceModule::Instance();
    const auto costs = catalogue.DiceCostDic().find(catalogue.SummaryOf(kind).rare);
    int lv = 0;
    while (lv < GameConfig::MAX_LV && costs != catalogue.DiceCostDic().end() && costs->second.contains(lv + 1)) ++lv;
    return lv;
}

std::span<const DiceEnum> StarterDeck() {
    return kStarterDeck;
}

void CheckBalance(int& balance, RecordCheck& check) {
    if (!check.Holds(balance >= 0, "a negative balance")) balance = 0;
}

void CheckPlayerLv(int& playerLv, int grail, RecordCheck& check) {
    const bool isInTable = playerLv >= 1 && playerLv <= std::ssize(GameConfig::PlayerLvDataList());
    if (!check.Holds(isInTable, "a player level out of range")) playerLv = GameConfig::PlayerLvForGrailNum(grail);
}

void CheckPassRow(std::span<PassNodeState> row, RecordCheck& check) {
    for (PassNodeState& node : row) {
        if (!check.Holds(IsEnumerator(node), "a broken row of the pass")) node = PassNodeState::Locked;
    }
}

void CheckCollection(Collection& items, std::vector<DiceGroup>& groups, int& curGroupIdx, RecordCheck& check) {
    CheckItems(items, check);
    if (!check.Holds(groups.size() == DiceBagInfo::kGroupCount, "the wrong number of decks")) {
        groups.resize(DiceBagInfo::kGroupCount);
    }
    for (DiceGroup& deck : groups) CheckDeck(items, deck, check);
    const bool isIndexInRange = curGroupIdx >= 0 && curGroupIdx < DiceBagInfo::kGroupCount;
    if (!check.Holds(isIndexInRange, "a deck index out of range")) curGroupIdx = 0;
}

void CheckShopCells(ShopInfo::Cells& cells, RecordCheck& check) {
    if (std::ranges::all_of(cells, [](const auto& offer) { return offer == nullptr; })) return;
    const auto isSound = [](const std::shared_ptr<DailyShopCell>& offer) {
        if (!offer || !IsEnumerator(offer->itemType) || !IsEnumerator(offer->priceType)) return false;
        if (offer->itemType == DailyShopEnum::Dice && !IsCollectableKind(DiceEnum(offer->itemId))) return false;
        try {
            // Throws for a chest that this version does not have.
            offer->ItemList();
            return true;
        } catch (const std::out_of_range&) {
            return false;
        }
    };
    if (!check.Holds(std::ranges::all_of(cells, isSound), "a broken offer in the shop")) cells.fill(nullptr);
}

}  // namespace RecordRules
