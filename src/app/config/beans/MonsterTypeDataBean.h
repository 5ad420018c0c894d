#pragma once

#include <string>
#include <string_view>

#include "app/enums/MonsterEnum.h"

// One kind of virus. The row's position is the kind's number. Co-op has its own rules for speed, hit points and SP.
struct MonsterTypeDataBean {
    static constexpr std::string_view kTypeName = "MonsterTypeDataBean";
    static constexpr int kHpGathered = 1;
    static constexpr int kSpCapped = 1;

    MonsterEnum monsterType{};
    std::string prefabName;
    // Its sprite in VirusAtlas.
    std::string imgName;
    // A text id.
    int nameIdx = 0;
    // Seconds for the whole lane.
    float speed = 0;
    // A gathered boss has hpParam0 for each round, plus hpParam1 of the hit points left on its lane. Any other virus
    // has hpParam0 times the hit points of a normal one.
    int hpFormulaType = 0;
    float hpParam0 = 0;
    float hpParam1 = 0;
    // The virus pays spParam0 for each round; with kSpCapped, at most spParam1.
    int spFormulaType = 0;
    float spParam0 = 0;
    float spParam1 = 0;

    void Fields(auto&& field) {
        field("monsterType", monsterType);
        field("prefabName", prefabName);
        field("imgName", imgName);
        field("nameIdx", nameIdx);
        field("speed", speed);
        field("hpFormulaType", hpFormulaType);
        field("hpParam0", hpParam0);
        field("hpParam1", hpParam1);
        field("spFormulaType", spFormulaType);
        field("spParam0", spParam0);
        field("spParam1", spParam1);
    }
};
