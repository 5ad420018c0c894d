/*
 * Carries a battle in rounds from start to end: starting it sends the state machine into the
 * roulette, stopping it cancels a gathering under way and the roulette's sound, and each change of
 * state is copied into the record.
 */
#include "battle/modes/rounds/RoundBattle.h"

#include "app/sound/SoundManager.h"
#include "app/tasks/TaskModule.h"
#include "battle/fighters/Fighter.h"

void RoundBattle::StartBattle() {
    BattleBase::StartBattle();
    isSurrender = false;
    for (FighterOutMonster* lane : outMonster->lanes) lane->fighter->GenStarActiveStationsIfCan();
    stateManager.ChangeState(PVPBattleState::RANDOMBOSS);
    TaskModule::Instance().OnTaskProcess(TaskType::BattleTimes, TaskModule::taskBattleType());
}

void RoundBattle::StopBattle() {
    outMonster->StopGathering();
    StopRandomBgSound();
    BattleBase::StopBattle();
}

void RoundBattle::DeInit() {
    StopRandomBgSound();
    stateManager.DeInit();
    outMonster->DeInit();
    BattleBase::DeInit();
}

void RoundBattle::StateDidChange() {
    Data().state = stateManager.CurState()->GetId();
}

void RoundBattle::StartRandomBgSound() {
    StopRandomBgSound();
    randomBgSound = SoundManager::GetAudioCell("Battle/battle_random_boss").Play();
}

void RoundBattle::StopRandomBgSound() {
    randomBgSound.ReturnToPool();
}

void RoundBattle::StartBgSound() {
    // The boss is drawn on entering the roulette state; called earlier, this would go by the boss
    // of the round before.
    PlayMusicOf(Data().outMonster.bossId);
}
