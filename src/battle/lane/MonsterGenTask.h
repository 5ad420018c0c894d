#pragma once

#include "app/enums/MonsterEnum.h"
#include "app/number/BigInt.h"

// A request for one virus. What it leaves at zero, the lane's spawner works out when the virus appears.
struct MonsterGenTask {
    static constexpr int Default_HP_NULL = 0;
    static constexpr int Default_SP_NULL = 0;
    static constexpr float Default_Speed_NULL = 0;
    static constexpr double Default_TimePoint_Now = 0;

    MonsterEnum monsterEnum = MonsterEnum::MONSTER_NORMAL;
    BigInt hp = Default_HP_NULL;
    int sp = Default_SP_NULL;
    float speed = Default_Speed_NULL;
    // The game time before which it is not released.
    double timePoint = Default_TimePoint_Now;
};
