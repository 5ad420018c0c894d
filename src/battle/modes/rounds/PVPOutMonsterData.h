#pragma once

#include <vector>

#include "app/number/BigInt.h"
#include "battle/lane/OutMonsterBaseData.h"

// The record of the spawner of a battle in rounds.
class PVPOutMonsterData : public OutMonsterBaseData {
public:
    // The seconds that each timed rule has gathered.
    std::vector<float> timeIntervalCounts;
    // The hit points of a normal virus, which only ever rise.
    BigInt hpNormalParam1 = 0;

    void Init() override;
    void DeInit() override;
    void RandomBoss();

    void Fields(auto&& field) {
        OutMonsterBaseData::Fields(field);
        field("timeIntervalCounts", timeIntervalCounts);
        field("hpNormalParam1", hpNormalParam1);
    }
};

using PracticeOutMonsterData = PVPOutMonsterData;
