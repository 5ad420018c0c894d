/*
 * Keeps the progress of a battle in rounds: phase, round number, fight clock, spawner and both
 * sides. The states and the spawner work directly on this record instead of on copies, so it is
 * current at each save. Duel and practice share the whole layout and differ in the battle type
 * they report.
 */
#pragma once

#include "battle/core/BattleBaseData.h"
#include "battle/fighters/PVPFighterData.h"
#include "battle/modes/rounds/PVPOutMonsterData.h"

// After IDLE the phases from RANDOMBOSS to FIGHT_BOSS repeat in this order, once a round, until
// SETTLEMENT.
enum class PVPBattleState { IDLE, RANDOMBOSS, PREPARE, FIGHT_NORMAL, FIGHT_BOSS, SETTLEMENT };
using PracticeBattleState = PVPBattleState;

// The record of a battle in rounds: a duel, or practice.
class RoundBattleData : public BattleBaseData {
public:
    PVPBattleState state = PVPBattleState::IDLE;
    PVPOutMonsterData outMonster;
    PVPFighterData upFighter;
    PVPFighterData downFighter;
    // Counted from 1, because ByRound takes 1 off to find the entry; a 0 would make its lookup
    // throw.
    int round = 1;
    // The seconds that this round's normal fight has run, and will run.
    float roundTimer = 0;
    // Looked up on entering the roulette, before the normal fight compares the timer with it.
    float roundTotalTime = 0;

    PVPOutMonsterData& OutMonster() override { return outMonster; }
    PVPFighterData& UpFighter() override { return upFighter; }
    PVPFighterData& DownFighter() override { return downFighter; }
    bool IsUnderWay() const override { return state != PVPBattleState::IDLE && state != PVPBattleState::SETTLEMENT; }

    void Init() override;
    void DeInit() override;
    // Looks up how long the round lasts.
    void RoundDidChange();

    // A member that is not listed here is not passed to the visitor, so it would be left out of
    // whatever the visitor does with the record.
    void Fields(auto&& field) {
        BattleBaseData::Fields(field);
        field("state", state);
        field("outMonster", outMonster);
        field("upFighter", upFighter);
        field("downFighter", downFighter);
        field("round", round);
        field("roundTimer", roundTimer);
        field("roundTotalTime", roundTotalTime);
    }
};

class PVPBattleData : public RoundBattleData {
public:
    BattleType GetBattleType() const override { return BattleType::PVP_NORMAL; }
};

class PracticeBattleData : public RoundBattleData {
public:
    BattleType GetBattleType() const override { return BattleType::PRACTICE; }
};
