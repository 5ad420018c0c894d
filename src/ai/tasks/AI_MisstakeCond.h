#pragma once

#include <array>
#include <vector>

#include "ai/tasks/AI_BaseTask.h"

// A weak player's slips: as often as its skill record says, it merges any pair without thinking.
class AI_MisstakeCond : public AI_BaseCond {
    void OnWake() override;
    bool Decide() override;

    // In per cent of the ticks.
    int misstake = 0;
    std::array<int, GameConfig::MAX_MERGE_LV> randomStarList = {1, 2, 3, 4, 5, 6, 7};
    std::vector<DiceEnum> randomDiceEnumList;
};
