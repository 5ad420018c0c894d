#include "app/records/RecordRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/config/GameConfig.h"
#include "app/config/beans/ItemListBean.h"
#include "app/dice/DiceModule.h"
#include "app/records/AccountInfo.h"
#include "app/records/DiceBagInfo.h"
#include "engine/core/EnumNames.h"
#include "framework/text/StringExtension.h"
#include "lobby/guide/GuideStep.h"

namespace {

// The game server takes no longer text in a field of a request.
constexpr size_t kLongestSentText = 256;
// Far longer than any token that a server gives, and well within the headers that servers take.
constexpr size_t kLongestToken = 4 << 10;

constexpr std::array kStarterDeck = {DiceEnum::DICE_FIRE, DiceEnum::DICE_ELECT, DiceEnum::DICE_WIND, DiceEnum::DICE_ICE,
                                     DiceEnum::DICE_BROKEN};

// The kinds by name, and by number those that have none.
std::string KindNames(std::span<const DiceEnum> kinds) {
    std::vector<std::string> names;
    for (const DiceEnum kind : kinds) names.push_back(EnumName(kind));
    return names.empty() ? "no kinds" : fmt::format("{}", fmt::join(names, " "));
}

void CheckItems(RecordRules::Collection& items, RecordCheck& check) {
    const DiceModule& catalogue = DiceModule::Instance();
    RecordRules::Collection kept;
    for (auto& [kind, item] : items) {
        if (!check.Holds(RecordRules::IsCollectableKind(kind), "an unknown kind of dice: {} at level {} with {} chips",
                         EnumName(kind), item.baseLv, item.chipNum)) {
            continue;
        }
        if (!check.Holds(item.type == kind, "an unknown kind of dice: {} in the place of {}", EnumName(item.type),
                         EnumName(kind))) {
            item.type = kind;
        }
        // A level that is merely too low for its rarity is raised afterwards.
        const int maxLv = RecordRules::MaxBaseLvOf(kind);
        if (const int lv = item.baseLv; !(lv >= 0 && lv <= maxLv)) {
            item.baseLv = std::clamp(lv, catalogue.InitBaseLvOf(kind), maxLv);
            check.Holds(false, "a dice level out of range: {} at level {}, now {}", EnumName(kind), lv, item.baseLv);
        }
        if (!check.Holds(item.chipNum >= 0, "a negative number of chips: {} with {}", EnumName(kind), item.chipNum)) {
            item.chipNum = 0;
        }
        kept[kind] = item;
    }
    // Fewer than five kinds make no deck.
    if (std::ssize(kept) < DiceGroup::kSize) {
        std::vector<DiceEnum> givenBack;
        for (const DiceEnum kind : kStarterDeck) {
            if (kept.contains(kind)) continue;
            kept[kind] = DiceItem(kind, catalogue.InitBaseLvOf(kind));
            givenBack.push_back(kind);
        }
        check.Holds(givenBack.empty(), "too few kinds of dice for a deck: {} given back", KindNames(givenBack));
    }
    items = std::move(kept);
}

// Keeps the owned kinds in their slots, each once, and fills the other slots.
void CheckDeck(const RecordRules::Collection& items, DiceGroup& deck, int deckIdx, RecordCheck& check) {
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
    if (isSound) return;

    std::vector<DiceEnum> fillers(kStarterDeck.begin(), kStarterDeck.end());
    for (const auto& [kind, item] : items) fillers.push_back(kind);
    auto filler = fillers.begin();
    for (int slot = 0; slot < DiceGroup::kSize; ++slot) {
        if (isKept[slot]) continue;
        while (!items.contains(*filler) || inDeck.contains(*filler)) ++filler;
        slots[slot] = *filler;
        inDeck.insert(*filler);
    }
    check.Holds(false, "a deck that is not five owned kinds: deck {} of {}, now {}", deckIdx, KindNames(deck.items),
                KindNames(slots));
    deck.items = std::move(slots);
}

void CheckBalance(int& balance, std::string_view name, RecordCheck& check) {
    if (!check.Holds(balance >= 0, "a negative balance: {} {}", name, balance)) balance = 0;
}

// Gives false when a node was locked again.
bool CheckPassRow(std::span<PassNodeState> row, std::string_view name, RecordCheck& check) {
    std::vector<int> broken;
    for (int node = 0; node < std::ssize(row); ++node) {
        if (!IsEnumerator(row[node])) broken.push_back(node);
    }
    if (broken.empty()) return true;
    check.Holds(false, "a broken row of the pass: {} node {} in state {}, broken nodes {}", name, broken.front(),
                ToInt(row[broken.front()]), broken.size());
    for (const int node : broken) row[node] = PassNodeState::Locked;
    return false;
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

bool CheckUser(const UserFields& user, RecordCheck& check) {
    CheckBalance(user.Gold, "Gold", check);
    CheckBalance(user.Diamond, "Diamond", check);
    CheckBalance(user.Grail, "Grail", check);
    CheckBalance(user.MaxGrail, "MaxGrail", check);
    CheckBalance(user.pveTimes, "pveTimes", check);

    if (const int lv = user.playerLv; !(lv >= 1 && lv <= std::ssize(GameConfig::PlayerLvDataList()))) {
        user.playerLv = GameConfig::PlayerLvForGrailNum(user.Grail);
        check.Holds(false, "a player level out of range: {}, now {}", lv, user.playerLv);
    }

    const bool isNormalSound = CheckPassRow(user.NormalPass, "NormalPass", check);
    const bool isVipSound = CheckPassRow(user.VipPass, "VipPass", check);
    return isNormalSound && isVipSound;
}

void CheckCounters(const CounterFields& counters, RecordCheck& check) {
    if (const int step = counters.GuideStepID; !std::ranges::binary_search(GuideStep::kSteps, step)) {
        // Each chapter starts at a step.
        counters.GuideStepID =
            std::clamp(step - step % GuideStep::kStepsPerChapter, GuideStep::kWelcome, GuideStep::kFinished);
        check.Holds(false, "a tutorial step that is no step: {}, now {}", step, counters.GuideStepID);
    }
    if (!check.Holds(counters.pieceBoxOpenTimes >= 0, "a negative count of chests opened: {}",
                     counters.pieceBoxOpenTimes)) {
        counters.pieceBoxOpenTimes = 0;
    }
}

void CheckCollection(Collection& items, std::vector<DiceGroup>& groups, int& curGroupIdx, RecordCheck& check) {
    CheckItems(items, check);
    if (!check.Holds(groups.size() == DiceBagInfo::kGroupCount, "the wrong number of decks: {}", groups.size())) {
        groups.resize(DiceBagInfo::kGroupCount);
    }
    for (int deckIdx = 0; deckIdx < std::ssize(groups); ++deckIdx) CheckDeck(items, groups[deckIdx], deckIdx, check);
    const bool isIndexInRange = curGroupIdx >= 0 && curGroupIdx < DiceBagInfo::kGroupCount;
    if (!check.Holds(isIndexInRange, "a deck index out of range: {}", curGroupIdx)) curGroupIdx = 0;
}

void CheckNickname(std::string& nickname, RecordCheck& check) {
    // Bytes that are no UTF-8 would go up to the cloud as replacement characters, which no name is made of.
    if (!StringExtension::IsValidUtf8(nickname)) {
        check.Holds(false, "a nickname that is not text: {} bytes", nickname.size());
        nickname = AccountInfo::NewNickname();
        return;
    }
    constexpr int kLongest = AccountInfo::kLongestNickname;
    const int length = StringExtension::Length(nickname);
    if (length <= kLongest) return;
    check.Holds(false, "a nickname longer than the rename takes: {} characters in {} bytes", length, nickname.size());
    nickname = StringExtension::Cut(nickname, kLongest);
}

// A byte that is no part of a character goes out as a replacement character of three.
void CheckSentId(std::string& id, std::string_view name, RecordCheck& check) {
    const bool isSendable = id.size() <= kLongestSentText && StringExtension::IsValidUtf8(id);
    if (!check.Holds(isSendable, "an id that cannot be sent: {} of {} bytes", name, id.size())) id.clear();
}

bool IsSendableToken(std::string_view token) {
    return token.size() <= kLongestToken &&
           std::ranges::none_of(token, [](unsigned char c) { return std::iscntrl(c); });
}

void CheckToken(std::string& token, RecordCheck& check) {
    if (!check.Holds(IsSendableToken(token), "a token that no request could carry: {} bytes", token.size())) {
        token.clear();
    }
}

void CheckShopCells(ShopInfo::Cells& cells, RecordCheck& check) {
    if (std::ranges::all_of(cells, [](const auto& offer) { return offer == nullptr; })) return;
    const auto isSound = [](const std::shared_ptr<DailyShopCell>& offer) {
        if (!offer || !IsEnumerator(offer->itemType) || !IsEnumerator(offer->priceType)) return false;
        if (offer->itemType == DailyShopEnum::Dice && !IsCollectableKind(DiceEnum(offer->itemId))) return false;
        // A damaged table throws, which is a fault of the install and none of the offer's.
        return offer->itemType != DailyShopEnum::ItemList || DailyShopCell::FindItemList(offer->itemId);
    };
    const auto broken = std::ranges::find_if_not(cells, isSound);
    if (broken == cells.end()) return;
    if (const auto& offer = *broken) {
        check.Holds(false, "a broken offer in the shop: cell {} of {} {} for {}", broken - cells.begin(),
                    EnumName(offer->itemType), offer->itemId, EnumName(offer->priceType));
    } else {
        check.Holds(false, "a broken offer in the shop: cell {} empty", broken - cells.begin());
    }
    cells.fill(nullptr);
}

}  // namespace RecordRules
