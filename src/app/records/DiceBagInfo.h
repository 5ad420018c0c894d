#pragma once

#include <cmath>
#include <string_view>
#include <vector>

#include "app/dice/DiceGroup.h"
#include "app/dice/DiceItem.h"
#include "app/records/PlayerDataInfo.h"
#include "framework/collections/OrderedMap.h"

// The player's collection: the kinds owned, the three decks, and the critical damage that their levels add up to.
class DiceBagInfo : public PlayerDataInfo<DiceBagInfo> {
public:
    static constexpr std::string_view kTypeName = "DiceBag.DiceBagInfo";
    static constexpr int kGroupCount = 3;

    int curGroupIdx = 0;
    // A critical hit multiplies damage by this. Only RefreshCrt changes it.
    float crt = 0;
    std::vector<DiceGroup> groups;
    OrderedMap<DiceEnum, DiceItem> itemsHave;

    DiceGroup& CurGroup() { return groups.at(curGroupIdx); }

    // Adds chips; the first chip of a kind unlocks it. The caller saves.
    void AddDice(DiceEnum diceEnum, int num, bool isInvokeDiceChangeEvent = true);
    // The player has seen the kind.
    void SetNewStatus(DiceEnum diceEnum);
    void RefreshCrt();
    // What the collection's levels give.
    float CrtOfCollection() const;
    // As the screens show it; a half goes to the even number.
    int CrtPercent() const { return static_cast<int>(std::nearbyint(crt * 100)); }
    // Lifts every kind to the level at which its rarity starts.
    void CheckAndRepair();

    void Fields(auto&& field) {
        field("curGroupIdx", curGroupIdx);
        field("crt", crt);
        field("groups", groups);
        field("itemsHave", itemsHave);
    }

private:
    void FillDefaults() override;
    void CheckValue() override;
    void Unlock(DiceEnum diceEnum, int chipNum);
};
