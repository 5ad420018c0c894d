#pragma once

#include <deque>

#include "app/number/BigInt.h"
#include "battle/lane/OutMonsterBaseData.h"

// The record of the co-op spawner: what this wave still has to bring, and how tough the viruses have become.
class PVEOutMonsterData : public OutMonsterBaseData {
public:
    // The hit points of a normal virus, and what each spawn adds to them.
    BigInt hpBase = 0;
    int hpInreBase = 0;
    // The next spawn is the first of its wave.
    bool checkFirst = false;
    // How many bosses have been chosen.
    int bigBossCounter = 0;
    std::deque<MonsterEnum> waitMonsterTypes;
    // How many tiny bosses, mixed waves and big bosses there have been.
    int numTinyBoss = 0;
    int numMulti = 0;
    int numBigBoss = 0;

    void Init() override;
    void DeInit() override;

    // Chooses the boss of the next boss wave.
    void CalcuBigBoss();
    void CalcuHpIncreBaseOnWave(int wave);
    void CalcuHpBaseOnOutMonster(int wave);
    void CalcuWaitMonsterTypes(int wave);

    void Fields(auto&& field) {
        OutMonsterBaseData::Fields(field);
        field("hpBase", hpBase);
        field("hpInreBase", hpInreBase);
        field("checkFirst", checkFirst);
        field("bigBossCounter", bigBossCounter);
        field("waitMonsterTypes", waitMonsterTypes);
        field("numTinyBoss", numTinyBoss);
        field("numMulti", numMulti);
        field("numBigBoss", numBigBoss);
    }
};
