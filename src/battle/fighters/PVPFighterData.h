#pragma once

#include "battle/fighters/FighterBaseData.h"

// The record of a side that has lives.
class PVPFighterData : public FighterBaseData {
public:
    static constexpr int kLives = 3;

    int HP = kLives;

    void Init() override;
    void DeInit() override;

    void Fields(auto&& field) {
        FighterBaseData::Fields(field);
        field("HP", HP);
    }
};

// In practice the lives are shown but never lost. Co-op has none.
using PracticeFighterData = PVPFighterData;
using PVEFighterData = FighterBaseData;
