/*
 * Sets up practice from the same round states as a duel, apart from its own settlement, with a
 * spawner that feeds the lower lane alone.
 */
#include "battle/modes/rounds/PracticeBattle.h"

#include "battle/modes/rounds/RoundStates.h"

void PracticeBattle::Init(std::shared_ptr<BattleBaseData> battleData) {
    using namespace rounds;
    RoundBattle::Init(std::move(battleData));
    RegisterStates<PracticeIdleState, PracticeRandomBossState, PracticePrepareState, PracticeFightNormalState,
                   PracticeFightBossState, PracticeSettleMentState>(stateManager, *this,
                                                                    {this, &PracticeBattle::StateDidChange});
    // Reads the spawner's record out of the battle data, so the base must have been given that
    // data first.
    SetUpSides<PracticeOutMonster>(*upFighter, *downFighter);
}
