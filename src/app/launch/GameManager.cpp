/*
 * Runs the application from one component that outlasts the scenes. OnCreated prepares sound and
 * texts, OnStarted loads the shop configuration, opens the launch dialog and begins the fetches,
 * and the launch dialog calls OnInitConfig once the remote configuration is in. Two members carry
 * failures onwards: startFailure to the launch dialog, and isDiskFullToTell to the next frame.
 */
#include "app/launch/GameManager.h"

#include "ai/matching/AIBuySequence.h"
#include "ai/matching/SpecialOpponentConfig.h"
#include "app/config/Global.h"
#include "app/language/MultiLanguageUtil.h"
#include "app/launch/LaunchDialog.h"
#include "app/launch/SdkStartUp.h"
#include "app/online/OnlineGameConfig.h"
#include "app/records/PlayerData.h"
#include "app/serialize/Json.h"
#include "app/sound/SoundManager.h"
#include "app/timers/TimerManager.h"
#include "battle/core/BattleModule.h"
#include "engine/core/Console.h"
#include "engine/core/Faults.h"
#include "engine/storage/Preferences.h"
#include "engine/system/DataFolder.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/ToastDialog.h"
#include "lobby/shops/IAPBeans.h"
#include "sdk/CrashReport.h"
#include "services/ads/ADManager.h"
#include "services/server/UserProgressTools.h"

void GameManager::OnCreated() {
    instance = this;
    // The launch scene gives way to the main one, and this node has to survive that.
    node.KeepAcrossScenes();
    Global::gameMgr = this;
    Preferences::AddFailureListener({this, &GameManager::OnSaveFailed});
    InitGame();
}

// The window itself paces the frames and keeps the screen awake.
void GameManager::InitGame() {
    Console::SetOutputEnabled(debug);
    Log::logLevel = Log::LogLevel::Error;
    SoundManager::Init();
    MultiLanguageUtil::InitLanguage();
}

void GameManager::OnStarted() {
    SdkStartUp::InitFaceBook();
    // The failure is kept instead of passed on. LaunchDialog reads it as it starts, so the dialog
    // must be opened after this block.
    try {
        IAPBeans::Instance().LoadConfig([] { EventManager::InvokeEvent(EventID::INNER_CONFIG_DONE); });
    } catch (const std::exception& error) {
        startFailure = error.what();
        Faults::Report(startFailure);
    }
    DialogManager::Open<LaunchDialog>();
    OnlineGameConfig::FetchConfig();
    SpecialOpponentConfig::Instance().FetchOnlineConfig();
    AIBuySequence::Instance().FetchConfig();
    PlayerData::StartAutoSave();
}

void GameManager::OnInitConfig(const Json& config) {
    constexpr float kSecondsBeforeAds = 0.1f;
    if (config.IsNull()) return Console::Error("[GameManager] OnInitConfig is null");
    // One `try` spans all the steps, so an exception in one skips those after it: if
    // InitAttribution throws, neither ads nor push are started. ConfigureAds comes before the
    // delayed ADManager::Init because it supplies the keys.
    try {
        SdkStartUp::InitCrashReporter(config);
        SdkStartUp::InitAttribution(config);
        SdkStartUp::ConfigureAds(config);
        Delay(*this, kSecondsBeforeAds).Do(ADManager::Init).Execute();
        SdkStartUp::InitPush(config);
    } catch (const std::exception& error) {
        Console::Error(error.what());
        CrashReport::ReportException(error, "___GameManager__OnInitConfig");
    }
}

// Several failures before the next frame raise the same flag, and so lead to a single toast.
void GameManager::OnSaveFailed(const DatabaseError& error) {
    if (error.isDiskFull) isDiskFullToTell = true;
}

void GameManager::OnFrame() {
    Global::deltaTime = Time::Delta();
    if (std::exchange(isDiskFullToTell, false)) {
        ToastDialog::ShowToast(MultiLanguageUtil::Format(TextId::DiskFull, DataFolder::Path().string()),
                               ToastDialog::kLong);
    }
    // The frame time and the toast come before this line, so they go on during a pause.
    if (isGamePause) return;
    TimerManager::OnUpdate();
    BattleModule::Instance().OnUpdate();
}

// TogglePauseAll is a toggle, so a second call would set the tweens going again; the exchange lets
// only the first one through. Pauses are not counted: one UnPauseGame ends them, however many
// PauseGame calls came before.
void GameManager::PauseGame() {
    if (!std::exchange(isGamePause, true)) Tweens::TogglePauseAll();
}

void GameManager::UnPauseGame() {
    if (std::exchange(isGamePause, false)) Tweens::PlayAll();
}

// After each of these three hooks the engine flushes the preferences to disk.

void GameManager::OnAppPause(bool paused) {
    if (!paused) return;
    PlayerData::SaveAll();
    UserProgressTools::SaveProgress(true);
}

void GameManager::OnAppQuit() {
    BattleModule::Instance().SaveBattleInfo();
    PlayerData::SaveAll();
}

void GameManager::OnDestroyed() {
    PlayerData::SaveAll();
    TimerManager::StopAll();
}
