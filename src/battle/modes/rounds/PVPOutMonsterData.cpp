/*
 * Prepares and clears the spawner's record: normal viruses start from the configured base hit
 * points, and the rule counters stay empty until a normal fight loads them.
 */
#include "battle/modes/rounds/PVPOutMonsterData.h"

#include "app/config/GameConfig.h"
#include "battle/modes/rounds/PVPModule.h"

void PVPOutMonsterData::Init() {
    OutMonsterBaseData::Init();
    timeIntervalCounts.clear();
    hpNormalParam1 = GameConfig::Data().hpBase;
}

void PVPOutMonsterData::DeInit() {
    OutMonsterBaseData::DeInit();
    timeIntervalCounts.clear();
    hpNormalParam1 = 0;
}

void PVPOutMonsterData::RandomBoss() {
    bossId = PVPModule::RandomBossId();
}
