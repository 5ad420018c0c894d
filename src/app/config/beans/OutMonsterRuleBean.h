#pragma once

#include <string_view>
#include <vector>

#include "app/enums/MonsterEnum.h"

// A rule that sends viruses down the lanes of a PvP or practice round. When several fall due in one frame, only the
// last of them spawns.
struct OutMonsterRuleBean {
    static constexpr std::string_view kTypeName = "OutMonsterRuleBean";

    int ID = 0;
    MonsterEnum monsterType{};
    float timeCountStart = 0;
    // Seconds between two spawns, by round; later rounds use the last entry. 0 is never.
    std::vector<float> timeInterval;
    int num = 0;

    void Fields(auto&& field) {
        field("ID", ID);
        field("monsterType", monsterType);
        field("timeCountStart", timeCountStart);
        field("timeInterval", timeInterval);
        field("num", num);
    }
};
