#pragma once

#include "app/enums/DiceEnum.h"

// One of the five kinds in a fighter's deck.
struct BottomDiceData {
    // The kind's level in the collection.
    int lv = 1;
    // Its power-up level in this battle, from 1 to 5.
    int upgradeLv = 1;
    DiceEnum type{};

    void Fields(auto&& field) {
        field("lv", lv);
        field("upgradeLv", upgradeLv);
        field("type", type);
    }
};
