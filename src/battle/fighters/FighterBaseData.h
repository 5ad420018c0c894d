#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/config/beans/AIPlayerIntellevelBean.h"
#include "battle/fighters/BottomDiceData.h"
#include "engine/core/Ref.h"

class Fighter;

// The record of one side of a battle: who plays it, with which deck, and what is in the purse.
class FighterBaseData : public Object {
public:
    static constexpr int kStartSp = 100;
    // The first die costs this much, and each die that much more than the one before.
    static constexpr int kPriceStep = 10;

    Ref<Fighter> controller;
    int spBalance = kStartSp;
    int price = kPriceStep;

    int64_t playerId = 0;
    std::string nickname;
    int playerLv = 0;
    // From 0 to 1.
    float winPr = 0;
    int grailNum = 0;

    // The computer's side only: its row of the opponent table, how well it plays, and the kinds that it buys first.
    int64_t config_id = 0;
    std::optional<AIPlayerIntellevelBean> intelLevel;
    std::deque<DiceEnum> buySequence;

    // The damage factor of a critical hit, and a chance of one that replaces that of the dice.
    float crt = 0;
    std::optional<float> crtPr;

    // Counted up by the two Combo kinds.
    int comboCount = 1;
    int comboHalfCount = 1;

    // The deck in the order of the kinds' numbers, as of the last SortItems.
    std::vector<BottomDiceData> sortedItems;
    std::vector<int> sortedItemTypes;
    std::vector<int> sortedItemBaseLvs;

    virtual void Init();
    virtual void DeInit();

    // The deck. Its entries stay in place until the next SetItems, which throws if a kind occurs twice.
    std::span<BottomDiceData> Items() { return items; }
    std::span<const BottomDiceData> Items() const { return items; }
    void SetItems(std::vector<BottomDiceData> deck);
    bool HasDice(DiceEnum kind) const;
    // Throws std::out_of_range for a kind that is not in the deck.
    BottomDiceData& GetDiceData(DiceEnum kind) { return items[IndexOfDice(kind)]; }
    int IndexOfDice(DiceEnum kind);
    void SortItems();

    void Fields(auto&& field) {
        field("spBalance", spBalance);
        field("price", price);
        field("playerId", playerId);
        field("nickname", nickname);
        field("playerLv", playerLv);
        field("winPr", winPr);
        field("grailNum", grailNum);
        field("config_id", config_id);
        field("intelLevel", intelLevel);
        field("buySequence", buySequence);
        field("crt", crt);
        field("crtPr", crtPr);
        field("items", items);
        field("comboCount", comboCount);
        field("comboHalfCount", comboHalfCount);
    }

private:
    void ResetItemsDice();

    std::vector<BottomDiceData> items;
    // The place of each kind in the deck.
    std::map<DiceEnum, int> itemsDic;
};
