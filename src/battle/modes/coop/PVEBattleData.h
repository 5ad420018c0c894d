/*
 * Holds what a co-op battle must remember: its state, the wave, the spawner's record and both
 * fighters' records. The overrides hand these parts to code that knows only the base, and Fields
 * passes them by name to a visitor.
 */
#pragma once

#include "battle/core/BattleBaseData.h"
#include "battle/fighters/PVPFighterData.h"
#include "battle/modes/coop/PVEOutMonsterData.h"

enum class PVEBattleState { IDLE, PREPARE, WAVE, FIGHT_NORMAL, FIGHT_BOSS, SETTLEMENT };

// The record of a co-op battle.
class PVEBattleData : public BattleBaseData {
public:
    PVEBattleState state = PVEBattleState::IDLE;
    int wave = 1;
    PVEOutMonsterData outMonster;
    PVEFighterData upFighter;
    PVEFighterData downFighter;

    BattleType GetBattleType() const override { return BattleType::TEAMWORK_NORMAL; }
    PVEOutMonsterData& OutMonster() override { return outMonster; }
    PVEFighterData& UpFighter() override { return upFighter; }
    PVEFighterData& DownFighter() override { return downFighter; }
    // Before the start and after the result there is nothing to go on with; the four states
    // between count as under way.
    bool IsUnderWay() const override { return state != PVEBattleState::IDLE && state != PVEBattleState::SETTLEMENT; }

    void Init() override;
    void DeInit() override;
    void RefreshBattleId() override;

    void Fields(auto&& field) {
        BattleBaseData::Fields(field);
        field("state", state);
        field("wave", wave);
        field("outMonster", outMonster);
        field("upFighter", upFighter);
        field("downFighter", downFighter);
    }
};
