#pragma once

#include <string_view>

#include "app/enums/DiceEnum.h"

// A snapshot of one die on a board.
struct DiceSerialUnit {
    static constexpr std::string_view kTypeName = "DiceSerialUnit";

    int mergeLv = 0;
    DiceEnum type{};
    // The index of its station.
    int stationPos = 0;
    int parameter = 0;

    void Fields(auto&& field) {
        field("mergeLv", mergeLv);
        field("type", type);
        field("stationPos", stationPos);
        field("parameter", parameter);
    }
};
