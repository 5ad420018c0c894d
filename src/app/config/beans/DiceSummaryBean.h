#pragma once

#include <string>
#include <string_view>

#include "app/enums/AffectEnum.h"
#include "app/enums/DetectEnum.h"
#include "app/enums/DiceEnum.h"
#include "app/enums/RareEnum.h"
#include "app/enums/SkillEnum.h"

// What one kind of dice is and how it shoots. The row's position is the kind's number.
struct DiceSummaryBean {
    static constexpr std::string_view kTypeName = "DiceSummaryBean";

    DiceEnum ID{};
    // A text id, as is `desc`.
    int name = 0;
    RareEnum rare{};
    AffectEnum attackType{};
    DetectEnum detectType{};
    int desc = 0;
    // The prefix of the kind's sprites.
    std::string path;
    // The damage of a shot, and what each level, power-up and pip above the first adds.
    int attackBase = 0;
    int attackBaseLvUp = 0;
    int attackBaseUpgradeUp = 0;
    int attackBaseMergeLvUp = 0;
    // The seconds between two shots of a pip, and their change in the same three ways.
    float attackSpdBase = 0;
    float attackSpdBaseLvUp = 0;
    int attackSpdBaseUpgradeUp = 0;
    float attackSpdBaseMergeLvUp = 0;
    SkillEnum skillType{};
    float attackCrtPr = 0;

    void Fields(auto&& field) {
        field("ID", ID);
        field("name", name);
        field("rare", rare);
        field("attackType", attackType);
        field("detectType", detectType);
        field("desc", desc);
        field("path", path);
        field("attackBase", attackBase);
        field("attackBaseLvUp", attackBaseLvUp);
        field("attackBaseUpgradeUp", attackBaseUpgradeUp);
        field("attackBaseMergeLvUp", attackBaseMergeLvUp);
        field("attackSpdBase", attackSpdBase);
        field("attackSpdBaseLvUp", attackSpdBaseLvUp);
        field("attackSpdBaseUpgradeUp", attackSpdBaseUpgradeUp);
        field("attackSpdBaseMergeLvUp", attackSpdBaseMergeLvUp);
        field("skillType", skillType);
        field("attackCrtPr", attackCrtPr);
    }
};
