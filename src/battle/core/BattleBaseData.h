#pragma once

#include <string>

#include "app/enums/BattleType.h"
#include "engine/core/Ref.h"

class BattleBase;
class FighterBaseData;
class OutMonsterBaseData;

// The record of a battle: all of it that is stored, so that a battle which the player ran away from can be booked at
// the next start. Boards, dice and viruses are not part of it.
class BattleBaseData : public Object {
public:
    Ref<BattleBase> controller;
    std::string battleId;
    // Seconds since the battle was built, pauses left out.
    float playTime = 0;

    virtual BattleType GetBattleType() const = 0;
    virtual OutMonsterBaseData& OutMonster() = 0;
    virtual FighterBaseData& UpFighter() = 0;
    virtual FighterBaseData& DownFighter() = 0;
    // Started, and not yet settled.
    virtual bool IsUnderWay() const = 0;

    virtual void Init();
    virtual void DeInit();
    // Names the battle after its two sides.
    virtual void RefreshBattleId();

    void Fields(auto&& field) {
        field("battleId", battleId);
        field("playTime", playTime);
    }
};
