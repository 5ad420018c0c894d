/*
 * Starts the co-op record at wave 1 in the idle state, empties its parts before the base, and puts
 * pve- before the battle id.
 */
#include "battle/modes/coop/PVEBattleData.h"

void PVEBattleData::Init() {
    BattleBaseData::Init();
    state = PVEBattleState::IDLE;
    wave = 1;
    outMonster.Init();
    upFighter.Init();
    downFighter.Init();
}

void PVEBattleData::DeInit() {
    outMonster.DeInit();
    upFighter.DeInit();
    downFighter.DeInit();
    BattleBaseData::DeInit();
}

void PVEBattleData::RefreshBattleId() {
    BattleBaseData::RefreshBattleId();
    battleId.insert(0, "pve-");
}
