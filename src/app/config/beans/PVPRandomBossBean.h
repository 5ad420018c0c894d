#pragma once

#include <string_view>
#include <vector>

#include "app/enums/MonsterEnum.h"

// The bosses that the roulette can stop on at one player level. The first row is level 1.
struct PVPRandomBossBean {
    static constexpr std::string_view kTypeName = "PVPRandomBossBean";

    int playerLv = 0;
    std::vector<MonsterEnum> bossType;

    void Fields(auto&& field) {
        field("playerLv", playerLv);
        field("bossType", bossType);
    }
};
