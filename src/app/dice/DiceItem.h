#pragma once

#include "app/enums/DiceEnum.h"

// One kind of dice in the player's collection.
struct DiceItem {
    DiceEnum type{};
    // The chips held towards the next level.
    int chipNum = 0;
    int baseLv = 0;
    // The player has not looked at it yet.
    bool isNew = true;

    DiceItem() = default;
    explicit DiceItem(DiceEnum type, int lv = 1, int chipNum = 0, bool isNew = false)
        : type(type), chipNum(chipNum), baseLv(lv), isNew(isNew) {}

    void Fields(auto&& field) {
        field("type", type);
        field("chipNum", chipNum);
        field("baseLv", baseLv);
        field("isNew", isNew);
    }
};
