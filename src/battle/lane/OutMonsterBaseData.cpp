/*
 * Both methods reset the record; DeInit names this class's Init, bypassing any override.
 */
#include "battle/lane/OutMonsterBaseData.h"

void OutMonsterBaseData::Init() {
    controller = nullptr;
    bossId = MonsterEnum::MONSTER_BOSS_KNIGHT;
    upFighter = downFighter = {};
}

void OutMonsterBaseData::DeInit() {
    OutMonsterBaseData::Init();
}
