#pragma once

#include <cstdint>
#include <vector>

#include "app/dice/DiceGroup.h"
#include "app/enums/DiceEnum.h"
#include "engine/core/Math.h"

// A computer player as the opponent tables describe it: its deck, its strength and how well it plays.
struct AIFormation {
    // A fighter takes the first so many dice.
    static constexpr int kDeckSize = DiceGroup::kSize;

    int config_id = 0;
    std::vector<DiceEnum> dices;
    std::vector<uint8_t> dice_lvs;
    // Critical damage in per cent.
    uint16_t crt_min = 0;
    uint16_t crt_max = 0;
    int grail_min = 0;
    int grail_max = 0;
    uint8_t mistake_rate = 0;
    float operate_time = 0;
    // 0 leaves each kind its own chance.
    float crt_chance = 0;

    // Makes it look like a fair match for a player with so many trophies.
    void SetGrailAround(int userGrail, int spread = 100) {
        grail_min = AddSaturated(userGrail, -spread);
        grail_max = AddSaturated(userGrail, spread);
    }
};

// A co-op partner for players up to `player_lv`.
struct AIFormationPVE : AIFormation {
    uint8_t player_lv = 0;
    uint8_t dice_min_lv = 0;
};

// The odds of each sort of co-op partner, for players up to `player_lv`.
struct PVEMatch {
    // The places in `form_weight`.
    enum Form { kEveryday, kStrong, kWeak };

    uint8_t player_lv = 0;
    std::vector<uint8_t> form_weight;
};
