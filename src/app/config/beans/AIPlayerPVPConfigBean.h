#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/enums/DiceEnum.h"

// A deck of the computer player, for players up to `player_lv`. Its dice take the level of the player's own deck.
struct AIPlayerPVPConfigBean {
    static constexpr std::string_view kTypeName = "AIPlayerPVPConfigBean";

    int id = 0;
    uint8_t player_lv = 0;
    std::vector<DiceEnum> dices;
    uint8_t dice_min_lv = 0;
    // The levels of AIPlayerIntellevelBean that it is played at, and their weights.
    std::vector<uint8_t> intel_lv;
    std::vector<uint8_t> intel_lv_prob;

    void Fields(auto&& field) {
        field("id", id);
        field("player_lv", player_lv);
        field("dices", dices);
        field("dice_min_lv", dice_min_lv);
        field("intel_lv", intel_lv);
        field("intel_lv_prob", intel_lv_prob);
    }
};
