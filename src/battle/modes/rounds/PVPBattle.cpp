/*
 * Sets up a duel on top of the shared round logic, with both lanes fed by one spawner, and keeps
 * the stored battle info up to date as the states change.
 */
#include "battle/modes/rounds/PVPBattle.h"

#include "ai/driver/AIModule.h"
#include "app/records/PlayerData.h"
#include "battle/modes/rounds/RoundStates.h"
#include "engine/core/Math.h"

void PVPBattle::Init(std::shared_ptr<BattleBaseData> battleData) {
    using namespace rounds;
    RoundBattle::Init(std::move(battleData));
    RegisterStates<IdleState, RandomBossState, PrepareState, FightNormalState, FightBossState, SettleMentState>(
        stateManager, *this, {this, &PVPBattle::StateDidChange});
    SetUpSides<PVPOutMonster>(*upFighter, *downFighter);
}

void PVPBattle::StartBattle() {
    BattleInfo& info = PlayerData::battleInfo();
    info.SetNumPVPA(AddSaturated(info.NumPVPA(), 1));
    RoundBattle::StartBattle();
}

void PVPBattle::StateDidChange() {
    // The base call copies the new state's id into the record, so it must come before the save, or
    // the previous phase would be booked.
    RoundBattle::StateDidChange();
    // If the game is killed, the next start must find the battle and book it.
    PlayerData::battleInfo().Save();
}

void PVPBattle::OnFightBegins() {
    AIModule::Instance().StartAI();
}
