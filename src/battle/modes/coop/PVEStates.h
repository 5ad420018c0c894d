#pragma once

#include "battle/core/BattleState.h"
#include "battle/modes/coop/PVEBattle.h"
#include "framework/tasks/CoroutineTask.h"

// The phases of a co-op battle: a moment's quiet and the start banner, then wave banner and fight in turn, until a
// virus gets through.

template <PVEBattleState id>
using PVEState = BattleState<PVEBattleState, PVEBattle, id>;

namespace coop {

using IdleState = BattleIdleState<PVEBattleState, PVEBattle, PVEBattleState::PREPARE>;

class PrepareState : public PVEState<PVEBattleState::PREPARE> {
public:
    void Enter(const StateData&) override;
};

class WaveState : public PVEState<PVEBattleState::WAVE> {
public:
    void Enter(const StateData&) override;

private:
    void OnUpdate() override;
    void BeginFight();
};

// Sends the wave's viruses, one a second, and calls the next wave a moment after the last has gone.
template <PVEBattleState id>
class FightState : public PVEState<id> {
public:
    void Enter(const StateData&) override;

protected:
    virtual bool IsWaveOver() const;
    virtual void PrepareNextWave();

private:
    void OnUpdate() override;
    void StopWork() override;
    void CallNextWave();

    float lastSecond = 0;
    Lease<CoroutineTask> breather;
};

class FightNormalState : public FightState<PVEBattleState::FIGHT_NORMAL> {
public:
    void Enter(const StateData& data) override;

private:
    bool IsWaveOver() const override;
};

// It ends as soon as the lanes are clear, even if a second boss has yet to come.
class FightBossState : public FightState<PVEBattleState::FIGHT_BOSS> {
private:
    void PrepareNextWave() override;
    void OnExit() override;
};

class SettlementState : public PVEState<PVEBattleState::SETTLEMENT> {
public:
    void Enter(const StateData&) override;
};

}  // namespace coop
