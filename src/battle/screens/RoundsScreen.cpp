/*
 * Gives the screens with rounds their clock, boss roulette, start banner and surrender button.
 * OnUpdate follows ON_BATTLE_UPDATE and reads the battle through controller, so the screen must be
 * bound before the first such event. RandomBoss and ShowStartFlash take a completion and run it
 * when their show is over; StopAnimations drops it instead. What follows the roulette or a request
 * to leave is left to OnRouletteEnded and OfferExit, which derived screens override.
 */
#include "battle/screens/RoundsScreen.h"

#include <fmt/core.h>

#include "app/records/PlayerData.h"
#include "battle/modes/rounds/RoundBattle.h"
#include "battle/screens/BossArt.h"
#include "battle/screens/BossRoulette.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "framework/events/EventManager.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/server/UserProgressTools.h"

namespace {

constexpr float kStartFlashSeconds = 1;
constexpr int kClockStopped = -1;

int WholeSeconds(float seconds) {
    // Rounds up, so 0.2 s left still shows 1, and 0 appears just when the time is out; a negative
    // rest counts as 0.
    return static_cast<int>(std::ceil(std::max(seconds, 0.0f)));
}

}  // namespace

RoundBattle& RoundsScreen::Battle() const {
    return static_cast<RoundBattle&>(*controller);
}

void RoundsScreen::OnStarted() {
    txtTime->SetText("");
    EventManager::AddEvent(EventID::ON_BATTLE_UPDATE, this, &RoundsScreen::OnUpdate);
    ButtonExtension::AddClick(*surrenderBtn, {this, &RoundsScreen::OnSurrenderClick});
    UserProgressTools::SaveProgress(false);
}

void RoundsScreen::OnDestroyed() {
    EventManager::RemoveEvent(EventID::ON_BATTLE_UPDATE, this, &RoundsScreen::OnUpdate);
    BattleScreen::OnDestroyed();
}

std::string RoundsScreen::ToDateTime(float seconds) {
    const int whole = WholeSeconds(seconds);
    // A rest of 89.3 s counts as 90 and reads 01:30.
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void RoundsScreen::OnUpdate() {
    const RoundBattleData& data = Battle().Data();
    const float left = data.roundTotalTime - data.roundTimer;
    const int seconds = data.state == PVPBattleState::FIGHT_NORMAL ? WholeSeconds(left) : kClockStopped;
    // This runs at every update, so the text is written just when the number changes. The exchange
    // stores the new value in either case.
    if (std::exchange(shownSeconds, seconds) == seconds) return;
    txtTime->SetText(seconds == kClockStopped ? "--:--" : ToDateTime(left));
}

void RoundsScreen::RandomBoss(Action<> completeAction) {
    RoundBattle* battle = &Battle();
    const MonsterEnum boss = battle->Data().outMonster.bossId;
    imgBoss->sprite = BossArt::Icon(boss);
    // StartBgSound comes before completeAction, and the hook of the derived screen runs last.
    const auto finish = [this, completeAction = std::move(completeAction)] {
        Battle().StartBgSound();
        completeAction();
        OnRouletteEnded();
    };
    randomBoss->Play(boss, {.onBegin = {battle, &RoundBattle::StopBgSound},
                            .onSpin = {battle, &RoundBattle::StartRandomBgSound},
                            .onHalt = {battle, &RoundBattle::StopRandomBgSound},
                            .onEnd = {this, finish}});
}

void RoundsScreen::ShowStartFlash(Action<> completeAction) {
    startFlash->SetActive(true);
    AfterBanner(kStartFlashSeconds, {this, [this, completeAction = std::move(completeAction)] {
                                         startFlash->SetActive(false);
                                         completeAction();
                                     }});
}

std::vector<Node*> RoundsScreen::Banners() const {
    return {startFlash, &randomBoss->node};
}

void RoundsScreen::StopAnimations() {
    BattleScreen::StopAnimations();
    randomBoss->Stop();
}

void RoundsScreen::OnSurrenderClick() {
    if (PlayerData::counterInfo().GuideStepID < GameConfig::GUIDE_ID_PVE_STEP1) return;
    const PVPBattleState state = Battle().Data().state;
    // In any other state a click does nothing, so the question is not offered.
    if (state == PVPBattleState::FIGHT_NORMAL || state == PVPBattleState::FIGHT_BOSS) OfferExit();
}
