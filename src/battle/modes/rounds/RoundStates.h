#pragma once

#include "battle/core/BattleState.h"
#include "battle/modes/rounds/RoundBattle.h"

// The phases of a battle in rounds. A round runs roulette, start flash, normal fight, boss fight; the settlement may
// cut in anywhere. Each phase works on the lanes that viruses come down, so practice needs none of its own but the
// last.

template <PVPBattleState id>
using PVPState = BattleState<PVPBattleState, RoundBattle, id>;
template <PracticeBattleState id>
using PracticeState = PVPState<id>;

namespace rounds {

using IdleState = BattleIdleState<PVPBattleState, RoundBattle, PVPBattleState::RANDOMBOSS>;

class RandomBossState : public PVPState<PVPBattleState::RANDOMBOSS> {
public:
    void Enter(const StateData&) override;
};

class PrepareState : public PVPState<PVPBattleState::PREPARE> {
public:
    void Enter(const StateData&) override;
};

class FightNormalState : public PVPState<PVPBattleState::FIGHT_NORMAL> {
public:
    void Enter(const StateData&) override;

private:
    void OnUpdate() override;
    void OnExit() override;
};

class FightBossState : public PVPState<PVPBattleState::FIGHT_BOSS> {
public:
    void Enter(const StateData&) override;

private:
    void OnUpdate() override;
    void OnExit() override;
};

using PracticeIdleState = IdleState;
using PracticeRandomBossState = RandomBossState;
using PracticePrepareState = PrepareState;
using PracticeFightNormalState = FightNormalState;
using PracticeFightBossState = FightBossState;

// Practice ends without a word.
class PracticeSettleMentState : public PracticeState<PVPBattleState::SETTLEMENT> {
public:
    void Enter(const StateData&) override;
};

// A duel ends with a fanfare and the result screen.
class SettleMentState : public PracticeSettleMentState {
public:
    void Enter(const StateData& data) override;
};

}  // namespace rounds
