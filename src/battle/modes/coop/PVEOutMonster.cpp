/*
 * Passes a wave from the spawner's record to the two lanes. OnWaveChange must come first, as it
 * fills the list from which OutMonsterOnTime takes one virus per call.
 */
#include "battle/modes/coop/PVEOutMonster.h"

#include "battle/lane/MonsterMoudule.h"
#include "engine/core/Time.h"

void PVEOutMonster::Init(PVEOutMonsterData& outMonsterData, Fighter& up, Fighter& down) {
    OutMonsterBase::Init(outMonsterData);
    upFighter->Init(outMonsterData.upFighter, up);
    downFighter->Init(outMonsterData.downFighter, down);
}

void PVEOutMonster::OnWaveChange(int wave) {
    Record().checkFirst = true;
    Record().CalcuHpIncreBaseOnWave(wave);
    Record().CalcuWaitMonsterTypes(wave);
}

void PVEOutMonster::OutMonsterOnTime(int wave) {
    constexpr float kPartnerDelay = 0.5f;
    PVEOutMonsterData& record = Record();
    if (record.waitMonsterTypes.empty()) return;
    // Below the empty test, so life stops growing once the wave is spent.
    record.CalcuHpBaseOnOutMonster(wave);

    const MonsterEnum kind = record.waitMonsterTypes.front();
    record.waitMonsterTypes.pop_front();
    // Counted before queueing, because the lanes' life and pay formulas read these counters.
    if (kind == MonsterEnum::MONSTER_BOSS_TINY) ++record.numTinyBoss;
    if (MonsterMoudule::IsBigBossMonster(kind)) ++record.numBigBoss;
    upFighter->EnQueueMonster(kind, Time::Now() + kPartnerDelay);
    downFighter->EnQueueMonster(kind);
}
