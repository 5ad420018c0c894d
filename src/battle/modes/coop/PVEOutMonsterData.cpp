/*
 * Decides what a co-op wave brings and how life grows. A new wave changes the growth per spawn and
 * refills the list; each spawn then adds that growth to hpBase, unless the wave's table row resets
 * it. The counters run through the whole battle.
 */
#include "battle/modes/coop/PVEOutMonsterData.h"

#include <algorithm>

#include "app/config/GameConfig.h"
#include "app/config/Global.h"
#include "app/config/beans/PVEDeltaBean.h"
#include "battle/modes/coop/WaveClass.h"
#include "framework/collections/ListExtension.h"

void PVEOutMonsterData::Init() {
    OutMonsterBaseData::Init();
    hpBase = GameConfig::PVE_MONSTER_HP_BASE;
    hpInreBase = GameConfig::PVE_MONSTER_HP_INCRE_BASE;
    bigBossCounter = numTinyBoss = numMulti = numBigBoss = 0;
    waitMonsterTypes.clear();
    CalcuBigBoss();
}

void PVEOutMonsterData::DeInit() {
    OutMonsterBaseData::DeInit();
    waitMonsterTypes.clear();
}

void PVEOutMonsterData::CalcuBigBoss() {
    // One lap in a fixed order, one at random, and then the fixed order for good.
    constexpr int kLap = GameConfig::PVE_BOSS.size();
    const int count = bigBossCounter++;
    if (count < kLap) {
        bossId = GameConfig::PVE_BOSS[count];
    } else if (count < 2 * kLap) {
        bossId = GetRandomItem(GameConfig::BOSS);
    } else {
        bossId = GameConfig::PVE_BOSS_1[count % kLap];
    }
}

void PVEOutMonsterData::CalcuHpIncreBaseOnWave(int wave) {
    const auto rows = Global::PVEDeltaList();
    // Waves count from 1 and rows from 0. Past the table its last row goes on being used: with 40
    // rows, wave 55 would take row 39.
    hpInreBase += rows[std::min<size_t>(wave, rows.size()) - 1].delta;
}

void PVEOutMonsterData::CalcuHpBaseOnOutMonster(int wave) {
    hpBase += hpInreBase;
    const auto rows = Global::PVEDeltaList();
    // The flag is cleared even when the table has no row for the wave. A reset replaces the sum
    // made above instead of adding to it.
    if (!std::exchange(checkFirst, false) || wave > std::ssize(rows)) return;
    if (const int reset = rows[wave - 1].hpreset; reset != PVEDeltaBean::kNoReset) hpBase = reset;
}

void PVEOutMonsterData::CalcuWaitMonsterTypes(int wave) {
    constexpr int kCrowd = GameConfig::PVE_NUM_MONSTER;
    switch (ClassOfWave(wave)) {
        case WaveClass::Normal: waitMonsterTypes.assign(kCrowd, MonsterEnum::MONSTER_NORMAL); break;
        case WaveClass::Multi:
            // Each such wave ends with one more fast virus than the last.
            waitMonsterTypes.assign(kCrowd, MonsterEnum::MONSTER_NORMAL);
            // Filled from the back, while the tiny boss takes the front afterwards and so keeps
            // its place even when fast viruses fill the list.
            std::fill_n(waitMonsterTypes.rbegin(), std::min(++numMulti, kCrowd), MonsterEnum::MONSTER_FAST);
            waitMonsterTypes.front() = MonsterEnum::MONSTER_BOSS_TINY;
            break;
        case WaveClass::Boss: waitMonsterTypes = {bossId}; break;
        case WaveClass::DoubleBoss: waitMonsterTypes = {bossId, GetRandomItem(GameConfig::BOSS)}; break;
    }
}
