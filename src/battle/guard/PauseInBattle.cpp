/*
 * Measures absences in real time and settles them against the running battle. An absence ends with
 * the app's return to the foreground or with a probe that finds the network again, and both paths
 * lead to LeaveTimeDeal. OnFrame starts the probes, and OnProbeResult passes on only a change of
 * state. Between loss and return, two flags record what this component has to undo: a game pause
 * and an error dialog.
 */
#include "battle/guard/PauseInBattle.h"

#include "app/config/Global.h"
#include "app/launch/GameManager.h"
#include "app/records/PlayerData.h"
#include "app/sound/SoundManager.h"
#include "battle/core/BattleModule.h"
#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/LoadingDialog.h"
#include "lobby/dialogs/NetErrorDialog.h"

namespace {

// An absence of up to two seconds is made up in plain view, one of up to ten behind the loading screen.
constexpr float kShortAbsence = 2;
constexpr float kLongestAbsence = 10;
constexpr float kShortCatchUpSpeed = 2;
// The loading screen shows for this much real time, however long the absence was.
constexpr float kCoveredCatchUpSeconds = 2;
constexpr int kCatchUpLayer = 8;

constexpr float kProbeIntervalOnline = 5;
constexpr float kProbeIntervalOffline = 1;
constexpr int kNetErrorLayer = 3;
constexpr float kNetErrorReturnDelay = 0.1f;

// It belongs to no screen: speed and sound must come back even if the battle ends meanwhile.
struct CatchUp {
    Lease<CoroutineTask> end;
};

void RunFastAndSilent(float speed, float gameSeconds) {
    Lease<CoroutineTask>& end = Lasting<CatchUp>().end;
    // Without this stop, the timer of an earlier catch-up would set the speed back to 1 in the
    // middle of the new one.
    if (end) end->Stop();
    Time::SetSpeed(speed);
    SoundManager::SetMuteAll(true);
    const auto backToNormal = [] {
        Time::SetSpeed(1);
        SoundManager::SetMuteAll(false);
    };
    end = TaskHelper::Create().Delay(gameSeconds).Do(backToNormal).Execute();
}

bool IsBattleUnderWay() {
    const BattleBase* battle = BattleModule::Current();
    return battle && battle->data->IsUnderWay();
}

float RealSecondsSince(double moment) {
    return static_cast<float>(Time::Real() - moment);
}

}  // namespace

void PauseInBattle::OnAppPause(bool paused) {
    if (BattleModule::Is(BattleType::PRACTICE))
        return paused ? BattleModule::PauseBattle() : BattleModule::UnPauseBattle();
    if (!IsBattleUnderWay()) return;
    if (paused) {
        // Background time is measured from here only while the network is up. While it is down,
        // OnNetConnectEnable settles the absence, and counting it here too would charge it twice.
        pauseTime = Time::Real();
    } else if (isNetConnecting && !DialogManager::IsDialogShowing<LoadingDialog>()) {
        LeaveTimeDeal(RealSecondsSince(pauseTime));
    }
}

void PauseInBattle::LeaveTimeDeal(float leaveTime) {
    if (!PlayerData::counterInfo().IsGuideFinish()) return;
    if (leaveTime > kLongestAbsence) return BattleModule::Forfeit();
    if (leaveTime <= kShortAbsence) return RunFastAndSilent(kShortCatchUpSpeed, leaveTime);

    // Six seconds away give a speed of 3, so six game seconds pass in two real ones.
    RunFastAndSilent(leaveTime / kCoveredCatchUpSeconds, leaveTime);
    if (auto* cover = DialogManager::Open<LoadingDialog>(kCatchUpLayer)) cover->Loading(leaveTime);
}

void PauseInBattle::OnFrame() {
    updateTick += Global::deltaTime;
    if (updateTick < (isNetConnecting ? kProbeIntervalOnline : kProbeIntervalOffline)) return;
    updateTick = 0;
    NetConnectCheck();
}

void PauseInBattle::NetConnectCheck() {
    const auto probe = probes.emplace_back(std::make_shared<NetStateCheck>());
    // The callback holds the checker weakly, as a checker that stored a strong pointer to itself
    // would never be freed.
    const auto onFinish = [this, finished = std::weak_ptr(probe)](bool isConnected) {
        // The erase may drop the last share while the checker is still running this callback, so
        // another share is handed over first.
        DropAtFrameEnd(finished.lock());
        std::erase(probes, finished.lock());
        OnProbeResult(isConnected);
    };
    probe->Check({this, onFinish});
}

void PauseInBattle::OnProbeResult(bool isConnected) {
    if (isConnected == isNetConnecting) return;
    isConnected ? OnNetConnectEnable() : OnNetConnectDisable();
    isNetConnecting = isConnected;
}

void PauseInBattle::OnNetConnectDisable() {
    netConnectDisableTime = Time::Real();
    if (BattleModule::Is(BattleType::PRACTICE)) return;
    // A pause that was already there is not claimed, so ReleaseGame will not lift it.
    isHoldingGame = BattleModule::Current() && !GameManager::instance->IsGamePause();
    if (isHoldingGame) GameManager::instance->PauseGame();
    isShowingError = true;
    ShowNetErrorDialog();
}

void PauseInBattle::ShowNetErrorDialog() {
    auto* dialog = isShowingError ? DialogManager::Open<NetErrorDialog>(kNetErrorLayer) : nullptr;
    if (!dialog) return;
    const auto comeBack = [this] {
        // The flag is tested here and again after the delay, since the network may come back in
        // between.
        if (isShowingError) Delay(*this, kNetErrorReturnDelay).Do({this, &PauseInBattle::ShowNetErrorDialog}).Execute();
    };
    dialog->OnClose(Action<>(this, comeBack));
}

void PauseInBattle::OnNetConnectEnable() {
    // The game must run again before the lost time can be caught up.
    ReleaseGame();
    if (!BattleModule::Is(BattleType::PRACTICE) && IsBattleUnderWay())
        LeaveTimeDeal(RealSecondsSince(netConnectDisableTime));
}

void PauseInBattle::OnDestroyed() {
    ReleaseGame();
}

void PauseInBattle::ReleaseGame() {
    // The flag is cleared before the dialog closes; otherwise its close action would open it
    // again.
    if (std::exchange(isShowingError, false)) DialogManager::Close<NetErrorDialog>();
    if (std::exchange(isHoldingGame, false) && GameManager::instance) GameManager::instance->UnPauseGame();
}
