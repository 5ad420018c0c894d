#pragma once

#include "battle/lane/FighterOutMonster.h"

class RoundBattleData;

// The mouth of a lane in a battle in rounds, where the monster-type table and the round decide what a virus is like.
class RoundFighterOutMonster : public FighterOutMonster {
public:
    static constexpr float kGatherSeconds = 0.5f;

    float CalcuMonsterMoveSpeed(MonsterEnum kind) const override;
    BigInt CalcuMonsterHP(MonsterEnum kind) const override;
    int CalcuMonsterSP(MonsterEnum kind) const override;
    // A boss is the stronger for what is left on its lane.
    BigInt CalcuHP_BossBig(MonsterEnum kind, int round) const;

    // Draws the viruses back to the start of the lane, where they vanish.
    void GatherMonstersToStartPos();

protected:
    static RoundBattleData& Record();
};

using PracticeFighterOutMonster = RoundFighterOutMonster;

// In a duel, each virus that leaves a lane during the normal fight sends a new one down the other.
class PVPFighterOutMonster : public RoundFighterOutMonster {
public:
    void OnMonsterDead(const VirusGo& virus) override;
};
