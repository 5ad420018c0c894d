/*
 * Drives a round through its phases. The roulette and the start flash hand the screen a callback
 * that leads to the next phase, while the two fights tick each frame and decide for themselves
 * when to move on. The normal fight ends by the clock, the boss fight when the lanes are clear,
 * and the round number goes up between that and the next roulette. The states keep nothing
 * themselves: what they need is in the battle's record and its spawner.
 */
#include "battle/modes/rounds/RoundStates.h"

#include <algorithm>
#include <ranges>

#include "app/sound/SoundManager.h"
#include "battle/core/BattleModule.h"
#include "battle/guard/BattleSurrenderDialog.h"
#include "battle/modes/rounds/PVPBattle.h"
#include "battle/screens/RoundsScreen.h"
#include "battle/shots/BulletManager.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/guide/GuideDialog.h"
#include "lobby/results/SettleMentDialog.h"

namespace rounds {
namespace {

// The beginning of each normal fight, in which nothing comes yet.
constexpr float kQuietSeconds = 1;
constexpr int kResultLayer = 2;

// Null if the battle has no view or one of another type, so callers must test it.
RoundsScreen* ScreenOf(const RoundBattle& battle) {
    return dynamic_cast<RoundsScreen*>(battle.view.Get());
}

void TellCrowdGauges(const RoundBattle& battle, void (FighterPVPView::*operation)()) {
    for (const FighterOutMonster* lane : battle.outMonster->lanes) {
        if (auto* gauge = dynamic_cast<FighterPVPView*>(lane->fighter->envView.Get())) (gauge->*operation)();
    }
}

// Two passes, so that each lane has had its turn to send viruses before any danger is compared.
void FeedLanes(const RoundBattle& battle) {
    for (FighterOutMonster* lane : battle.outMonster->lanes) lane->CheckGenMonsterAndGen();
    for (FighterOutMonster* lane : battle.outMonster->lanes) lane->fighter->CompareVirusDanger();
}

}  // namespace

void RandomBossState::Enter(const StateData&) {
    Owner().Data().RoundDidChange();
    // The boss must be drawn before the screen starts the roulette that is to stop on it.
    Owner().Data().outMonster.RandomBoss();
    if (RoundsScreen* screen = ScreenOf(Owner())) screen->RandomBoss(ThenGoTo(PVPBattleState::PREPARE));
}

void PrepareState::Enter(const StateData&) {
    if (RoundsScreen* screen = ScreenOf(Owner())) screen->ShowStartFlash(ThenGoTo(PVPBattleState::FIGHT_NORMAL));
}

void FightNormalState::Enter(const StateData&) {
    RoundBattle& battle = Owner();
    // Loads the rules and timers for this round, which OnUpdate relies on from its first full
    // frame.
    battle.outMonster->RoundDidChange(battle.Data().round);
    battle.RoundDidChange();
    battle.OnFightBegins();
    TellCrowdGauges(battle, &FighterPVPView::ShowMonsterProgressView);
    StartTicking();
}

void FightNormalState::OnUpdate() {
    RoundBattle& battle = Owner();
    RoundBattleData& record = battle.Data();
    // Tested before the frame's time is added: in a round of 30 seconds, a frame that reaches
    // 30.01 still feeds the lanes, and the next one trims the timer to 30 and moves on.
    if (record.roundTimer >= record.roundTotalTime) {
        record.roundTimer = record.roundTotalTime;
        return GoTo(PVPBattleState::FIGHT_BOSS);
    }
    record.roundTimer += Global::deltaTime;
    // The quiet second counts towards the round's length but not towards the spawner's timers, so
    // a round of 30 seconds has about 29 of viruses.
    if (record.roundTimer < kQuietSeconds) return;
    battle.outMonster->CheckUpdateHP(record.round);
    battle.outMonster->CheckTimeGenRule();
    FeedLanes(battle);
    TellCrowdGauges(battle, &FighterPVPView::RefreshMonsterProgressView);
}

void FightNormalState::OnExit() {
    TellCrowdGauges(Owner(), &FighterPVPView::HideMonsterProgressView);
}

void FightBossState::Enter(const StateData&) {
    RoundOutMonster& spawner = *Owner().outMonster;
    for (FighterOutMonster* lane : spawner.lanes) lane->Reset();
    spawner.GatherMonsters(Owner().Data().round);
    // The manager may not exist, hence the test.
    if (BulletManager::instance) BulletManager::instance->RecycleBullets();
    StartTicking();
}

void FightBossState::OnUpdate() {
    const RoundOutMonster& spawner = *Owner().outMonster;
    FeedLanes(Owner());
    // Someone else may have lifted the gathering's pause before the bosses are there.
    if (spawner.IsGathering() || !std::ranges::all_of(spawner.lanes, &FighterOutMonster::IsClear)) return;
    // Raised before the change of state, because the roulette looks up the new round's length by
    // this number. In a duel both lanes have to be clear first, so the quicker side waits for the
    // other.
    ++Owner().Data().round;
    GoTo(PVPBattleState::RANDOMBOSS);
}

// Tied to leaving the state rather than to the bosses' end, so that it also covers a settlement
// that cuts in.
void FightBossState::OnExit() {
    for (const FighterOutMonster* lane : Owner().outMonster->lanes | std::views::reverse)
        lane->fighter->ReleaseSilent();
}

void PracticeSettleMentState::Enter(const StateData&) {
    BattleModule::PauseBattle();
    Owner().StopBgSound();
    // Also cancels a gathering under way, whose last step would otherwise lift the pause set
    // above.
    Owner().StopBattle();
}

// Clears away dialogs that could still be open, ends the battle as practice does, and then picks
// the sound by whether the lower side, the player's own, has lost.
void SettleMentState::Enter(const StateData& data) {
    DialogManager::Close<BattleSurrenderDialog>();
    DialogManager::Close<GuideDialog>();
    PracticeSettleMentState::Enter(data);
    // The cast holds because this state is registered by PVPBattle alone; practice registers its
    // own settlement.
    const bool isLost = static_cast<PVPBattle&>(Owner()).downFighter->isLoser;
    SoundManager::GetAudioCell(isLost ? "Battle/battle_fall" : "Battle/battle_victory").Play();
    DialogManager::Open<SettleMentDialog>(nullptr, kResultLayer);
}

}  // namespace rounds
