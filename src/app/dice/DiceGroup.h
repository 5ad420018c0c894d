#pragma once

#include <vector>

#include "app/enums/DiceEnum.h"

// A deck: the five kinds that the player takes into a battle, in the order of their slots.
struct DiceGroup {
    static constexpr int kSize = 5;

    std::vector<DiceEnum> items;

    void Fields(auto&& field) { field("items", items); }
};
