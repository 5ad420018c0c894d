#pragma once

#include "app/enums/MonsterEnum.h"
#include "engine/core/Ref.h"

class FighterOutMonster;
class OutMonsterBase;

// The record of one lane's spawner. Nothing of it is stored, in any mode.
struct FighterOutMonsterData : Object {
    Ref<FighterOutMonster> controller;
};

using PVPFighterOutMonsterData = FighterOutMonsterData;
using PracticeFighterOutMonsterData = FighterOutMonsterData;
using PVEFighterOutMonsterData = FighterOutMonsterData;

// The record of a battle's spawner.
class OutMonsterBaseData : public Object {
public:
    Ref<OutMonsterBase> controller;
    // The boss of this round, or of the next boss wave.
    MonsterEnum bossId = MonsterEnum::MONSTER_BOSS_KNIGHT;
    FighterOutMonsterData upFighter;
    FighterOutMonsterData downFighter;

    virtual void Init();
    virtual void DeInit();

    void Fields(auto&& field) { field("bossId", bossId); }
};
