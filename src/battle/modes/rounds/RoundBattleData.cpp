/*
 * Brings the record to round 1 for a new battle, clears it afterwards, and looks up how long a
 * round's fight lasts.
 */
#include "battle/modes/rounds/RoundBattleData.h"

#include "app/config/GameConfig.h"
#include "battle/modes/rounds/ByRound.h"

void RoundBattleData::Init() {
    BattleBaseData::Init();
    state = PVPBattleState::IDLE;
    round = 1;
    outMonster.Init();
    upFighter.Init();
    downFighter.Init();
}

void RoundBattleData::DeInit() {
    outMonster.DeInit();
    upFighter.DeInit();
    downFighter.DeInit();
    BattleBaseData::DeInit();
}

void RoundBattleData::RoundDidChange() {
    // With entries 30 and 40, rounds 1, 2 and 3 last 30, 40 and 40 seconds.
    roundTotalTime = ByRound(GameConfig::Data().roundTimeInterval, round);
}
