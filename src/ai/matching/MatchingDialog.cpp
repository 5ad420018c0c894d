/*
 * Shows a search for another player and then starts the battle. The wait depends on two things
 * only: a network check that succeeded and a random time that has passed. OnStarted sets both
 * going, along with a repeated request for rivals and a delayed report. StartBattle ends the wait
 * with a fight, while GiveUp stops it and closes the dialog.
 */
#include "ai/matching/MatchingDialog.h"

#include <memory>

#include "TextId.h"
#include "app/config/Global.h"
#include "app/dice/DiceModule.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/network/NetStateCheck.h"
#include "app/records/PlayerData.h"
#include "app/timers/TimerManager.h"
#include "battle/core/BattleModule.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "framework/core/Log.h"
#include "framework/tasks/CoroutineTask.h"
#include "kit/Labels.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/dialogs/ToastDialog.h"
#include "lobby/shell/MainDialog.h"
#include "lobby/widgets/ButtonExtension.h"
#include "lobby/widgets/UIPlayerLvView.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/server/ServerModule.h"

namespace {

constexpr std::string_view kConfigTimer = "GetAIConfig";
constexpr std::string_view kEnvironmentTimer = "CheckMatchEnv";

constexpr float kShortestSearch = 1.5f;
constexpr float kLongestSearch = 3;
constexpr float kGiveUpSeconds = 0.5f;
constexpr float kRecheckSeconds = 1;
constexpr float kConfigDelay = 1, kConfigInterval = 60;
// The power-up hint is offered anew in each of a player's first battles.
constexpr int kBattlesWithHint = 10;

void TakeTicket() {
    UserInfo& user = PlayerData::userInfo();
    user.SetPVETimes(user.PVETimes() - 1);
    // A game that is killed still gets the pieces of its run, and must not get the ticket back as well.
    user.Save();
}

}  // namespace

void MatchingDialog::SetBattleType(BattleType type) {
    battleType = type;
    // Exactly one look is active; every type but the co-op one gets the duel look.
    coopLook->SetActive(type == BattleType::TEAMWORK_NORMAL);
    duelLook->SetActive(type != BattleType::TEAMWORK_NORMAL);
}

void MatchingDialog::OnStarted() {
    // A dialog that is no longer open by now must not begin a search or set timers.
    if (Status() != DialogStatus::Opened) return;
    ShowPlayer();
    ButtonExtension::AddClick(*cancelBtn, {this, &MatchingDialog::Cancel});
    // Up to and including that guide step the player cannot call off the search.
    cancelBtn->node.SetActive(PlayerData::counterInfo().GuideStepID > GameConfig::GUIDE_ID_PVE_STEP1);

    startTime = Time::Now();
    delayTime = Random::Range(kShortestSearch, kLongestSearch);
    CheckNetworkConnect(this);
    waitTask = Delay(*this, WaitUntil([this] { return CheckMatchingFinish(); }))
                   .Do({this, &MatchingDialog::StartBattle})
                   .Execute();

    const auto askForRivals = [] { ServerModule::Instance().TryGetConfigList(); };
    TimerManager::Start(kConfigTimer, askForRivals, kConfigDelay, kConfigInterval, TimerManager::kEndless);
    // This is due at the longest search time, so a dialog deactivated earlier sends no report.
    TimerManager::Start(kEnvironmentTimer, {this, &MatchingDialog::ReportEnvironment}, kLongestSearch);
}

void MatchingDialog::OnDeactivated() {
    TimerManager::Stop(kConfigTimer);
    TimerManager::Stop(kEnvironmentTimer);
    BaseDialog::OnDeactivated();
}

void MatchingDialog::OnAppPause(bool paused) {
    // Leaving the app ends the search, so that no battle starts in the background.
    if (paused) GiveUp();
}

void MatchingDialog::ShowPlayer() {
    const UserInfo& user = PlayerData::userInfo();
    playerLvView->SetPlayerLv(user.playerLv);
    kit::SetShortened(*nicknameTxt, PlayerData::accountInfo().nickname);
    grailTxt->SetText(std::to_string(user.Grail));
    const std::vector<DiceEnum>& deck = PlayerData::diceBagInfo().CurGroup().items;
    for (size_t slot = 0; slot < deckImgs.size(); ++slot) {
        deckImgs[slot]->sprite = DiceModule::Instance().GetCardSpriteOfDice(deck.at(slot));
    }
}

// The dialog may be gone when an answer comes, so this is static and tests the reference before
// each use. After a failure the dialog closes in 0.5 seconds and the next check follows at 1
// second. A late success then only sets the flag, because GiveUp has stopped the wait.
void MatchingDialog::CheckNetworkConnect(Ref<MatchingDialog> dialog) {
    // The callback keeps its own checker alive.
    const auto checker = std::make_shared<NetStateCheck>();
    const auto onFinish = [dialog, checker](bool isConnected) {
        if (dialog && isConnected) dialog->isNetworkConnect = true;
        if (isConnected) return;
        if (dialog) TimerManager::Start({dialog.Get(), &MatchingDialog::GiveUp}, kGiveUpSeconds);
        TaskHelper::Create().Delay(kRecheckSeconds).Do({kUnowned, [dialog] { CheckNetworkConnect(dialog); }}).Execute();
    };
    checker->Check({kUnowned, onFinish});
}

bool MatchingDialog::CheckMatchingFinish() const {
    // A quick connection still waits out the drawn time, and a slow one holds the search open
    // beyond it.
    return isNetworkConnect && Time::Now() - startTime > delayTime;
}

void MatchingDialog::StartBattle() {
    // The wait task is what runs this method. Letting go of it first keeps the Cancel below from
    // stopping it.
    waitTask = {};
    Close();
    if (PlayerData::battleInfo().TotalBattleNum() <= kBattlesWithHint) {
        Global::GuidePowerUpList.emplace();
        Global::isUpgradeGuideFinish = false;
    }
    // Choosing an opponent can throw, for instance when a table has no row. The player then gets a
    // message and the lobby's sound again, and the early return skips the ticket.
    try {
        BattleModule::Instance().StartNewFight(battleType);
    } catch (const std::exception& error) {
        Log::E(error, this);
        ToastDialog::ShowToast(MultiLanguageUtil::Get(TextId::MatchingFailed));
        if (MainDialog::instance) MainDialog::instance->StartBgSound();
        return Cancel();
    }
    // Only a battle that has started is paid for.
    if (battleType == BattleType::TEAMWORK_NORMAL) TakeTicket();
}

// Serves the button and a failed start, which both lead back to the lobby and its guide. A pause
// or a lost network goes to GiveUp alone.
void MatchingDialog::Cancel() {
    GiveUp();
    if (MainDialog_View2::Instance) MainDialog_View2::Instance->CreateGuideTask();
}

void MatchingDialog::GiveUp() {
    // Without this the wait could still finish and start a battle after the dialog has closed. The
    // task is empty once StartBattle has taken over.
    if (waitTask) waitTask->Stop();
    Close();
}

void MatchingDialog::ReportEnvironment() const {
    // The network flag is sent as 1 or 0, and tells a slow search from one that has no connection
    // yet.
    AnalyticsUtil::Log(battleType == BattleType::TEAMWORK_NORMAL ? "Match_PVEA_Env" : "Match_PVPA_Env",
                       {{"network_valid", int{isNetworkConnect}}, {"config_have", 1}});
}
