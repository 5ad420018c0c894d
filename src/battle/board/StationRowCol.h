#pragma once

#include "app/config/GameConfig.h"

// Where a station lies on its board, and which places adjoin it. The board owns these and links them once.
struct StationRowCol {
    int index = 0;
    int row = 0;
    int col = 0;
    // Null at the board's border.
    const StationRowCol* up = nullptr;
    const StationRowCol* down = nullptr;
    const StationRowCol* left = nullptr;
    const StationRowCol* right = nullptr;

    explicit StationRowCol(int i = 0)
        : index(i), row(i / GameConfig::DICE_CONTENT_WIDTH), col(i % GameConfig::DICE_CONTENT_WIDTH) {}
};
