/*
 * Runs a co-op battle as states: a start flash, then a wave flash and a fight by turns, until the
 * settlement. During the wave flash and the fight, each frame feeds both lanes from their queues
 * and compares the danger on them. A fight also spawns about once a second, and when its wave is
 * over it waits a moment, moves the wave number on and returns to the wave state.
 */
#include "battle/modes/coop/PVEStates.h"

#include "ai/driver/AIModule.h"
#include "battle/core/BattleModule.h"
#include "battle/modes/coop/WaveClass.h"
#include "battle/screens/BattleFieldPVEDialog.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/results/PVESettlementDialog.h"

namespace coop {
namespace {

constexpr float kSpawnInterval = 1;
constexpr float kBreatherSeconds = 1;
constexpr int kResultLayer = 2;

BattleFieldPVEDialog* ScreenOf(const PVEBattle& battle) {
    return dynamic_cast<BattleFieldPVEDialog*>(battle.view.Get());
}

void ResetLanes(const PVEBattle& battle) {
    battle.outMonster->upFighter->Reset();
    battle.outMonster->downFighter->Reset();
}

void FeedLanes(const PVEBattle& battle) {
    battle.outMonster->upFighter->CheckGenMonsterAndGen();
    battle.outMonster->downFighter->CheckGenMonsterAndGen();
    battle.upFighter->CompareVirusDanger();
    battle.downFighter->CompareVirusDanger();
}

}  // namespace

void PrepareState::Enter(const StateData&) {
    if (auto* screen = ScreenOf(Owner())) screen->ShowStartFlash(ThenGoTo(PVEBattleState::WAVE));
}

void WaveState::Enter(const StateData&) {
    ResetLanes(Owner());
    StartTicking();
    if (auto* screen = ScreenOf(Owner())) {
        screen->RefreshView();
        screen->ShowWaveFlash({this, &WaveState::BeginFight});
    }
}

void WaveState::OnUpdate() {
    FeedLanes(Owner());
}

void WaveState::BeginFight() {
    // A virus still walking may have ended the battle during the flash, and a late callback must
    // not pull it out of settlement.
    if (!IsCurrent()) return;
    Owner().StartBgSound();
    GoTo(IsBossWave(Owner().Data().wave) ? PVEBattleState::FIGHT_BOSS : PVEBattleState::FIGHT_NORMAL);
}

template <PVEBattleState id>
void FightState<id>::Enter(const StateData&) {
    // The first virus comes in the first frame.
    lastSecond = kSpawnInterval;
    ResetLanes(this->Owner());
    this->StartTicking();
}

template <PVEBattleState id>
void FightState<id>::OnUpdate() {
    PVEBattle& battle = this->Owner();
    lastSecond += Global::deltaTime;
    if (lastSecond > kSpawnInterval) {
        // Keeps the remainder, so the pace does not drift: 1.02 becomes 0.02. A long frame still
        // spawns once, and the rest is made up in later frames.
        lastSecond -= kSpawnInterval;
        battle.outMonster->OutMonsterOnTime(battle.Data().wave);
    }
    FeedLanes(battle);
    if (!IsWaveOver()) return;
    // Otherwise the next frame could find the wave over again and start a second breather.
    this->StopTicking();
    breather = TaskHelper::Create().Delay(kBreatherSeconds).Do({this, &FightState::CallNextWave}).Execute();
}

template <PVEBattleState id>
bool FightState<id>::IsWaveOver() const {
    const PVEOutMonster& spawner = *this->Owner().outMonster;
    return spawner.upFighter->IsClear() && spawner.downFighter->IsClear();
}

template <PVEBattleState id>
void FightState<id>::CallNextWave() {
    breather = nullptr;
    // Comes before the change of state, since the wave state reads the new number to pick the kind
    // of fight.
    PrepareNextWave();
    this->GoTo(PVEBattleState::WAVE);
}

template <PVEBattleState id>
void FightState<id>::PrepareNextWave() {
    this->Owner().GoNextWave();
}

template <PVEBattleState id>
void FightState<id>::StopWork() {
    PVEState<id>::StopWork();
    // A breather left running would call the next wave after this state has stopped.
    if (breather) breather->Stop();
}

template class FightState<PVEBattleState::FIGHT_NORMAL>;
template class FightState<PVEBattleState::FIGHT_BOSS>;

void FightNormalState::Enter(const StateData& data) {
    AIModule::Instance().StartAI();
    FightState::Enter(data);
}

bool FightNormalState::IsWaveOver() const {
    // Both lanes can be clear between two spawns, so the list must be empty too.
    return FightState::IsWaveOver() && Owner().Data().outMonster.waitMonsterTypes.empty();
}

void FightBossState::PrepareNextWave() {
    FightState::PrepareNextWave();
    // Chosen after the next wave's list is made, so it counts for the lists that follow.
    Owner().Data().outMonster.CalcuBigBoss();
}

void FightBossState::OnExit() {
    Owner().downFighter->ReleaseSilent();
    Owner().upFighter->ReleaseSilent();
}

void SettlementState::Enter(const StateData&) {
    Owner().StopBgSound();
    BattleModule::PauseBattle();
    Owner().StopBattle();
    DialogManager::Open<PVESettlementDialog>(nullptr, kResultLayer);
}

}  // namespace coop
