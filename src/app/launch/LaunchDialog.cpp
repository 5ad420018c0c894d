/*
 * Holds the player on the launch screen while the main scene loads behind it. The network check,
 * the login and the configuration run side by side; each sets its own flag and calls
 * CheckProgress, so they may finish in any order. At a full bar StartGame lets the scene in, and
 * OnSceneChange closes the dialog.
 */
#include "app/launch/LaunchDialog.h"

#include "app/language/MultiLanguageUtil.h"
#include "app/launch/GameMain.h"
#include "app/launch/GameManager.h"
#include "app/records/PlayerData.h"
#include "engine/core/Math.h"
#include "engine/draw/Text.h"
#include "engine/scene/Scenes.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/dialogs/LoadingBar.h"
#include "services/analytics/ZephalAnalytics.h"
#include "services/server/ServerModule.h"

namespace {

// What each step adds to the bar, in per cent.
constexpr int kNetworkShare = 50;
constexpr int kInitConfigShare = 30;
constexpr int kLoginShare = 20;
// CheckProgress compares with this sum for equality, so a new step must be added both here and
// there.
constexpr int kFullBar = kNetworkShare + kInitConfigShare + kLoginShare;

constexpr float kBarSeconds = 0.3f;
constexpr float kSecondsBetweenChecks = 1;

}  // namespace

void LaunchDialog::OnStarted() {
    // Returning here leaves the scene unloaded and the three checks unstarted, so nothing can lead
    // to StartGame.
    if (const std::string& failure = GameManager::instance->StartFailure(); !failure.empty()) {
        statusText->SetText(MultiLanguageUtil::Format(TextId::LaunchFailed, failure));
        return;
    }
    zephalAalyticsLogin.RefreshDeviceInfo();
    sceneAsyncOperation = Scenes::Load(std::string(GameMain::kSceneName));
    // Keeps a scene that loads quickly from replacing this screen before the checks are through.
    sceneAsyncOperation->allowActivation = false;
    sceneAsyncOperation->onCompleted.Add({this, &LaunchDialog::OnSceneChange});

    CheckNetworkConnect();
    TryRegisterOrLoginServer();
    FetchInitConfig();
    CheckProgress();
}

void LaunchDialog::CheckNetworkConnect() {
    const auto onChecked = [this](bool isConnected) {
        if (!isConnected) {
            Delay(*this, kSecondsBetweenChecks).Do({this, &LaunchDialog::CheckNetworkConnect}).Execute();
            return;
        }
        isNetworkConnect = true;
        CheckProgress();
    };
    checkState.Check({this, onChecked});
}

void LaunchDialog::TryRegisterOrLoginServer() {
    const auto onLoggedIn = [this] {
        isLoginServerFinish = true;
        CheckProgress();
    };
    ServerModule::Instance().TryRegisterOrLogin({this, onLoggedIn});
}

void LaunchDialog::FetchInitConfig() {
    const auto onConfig = [this](const Json& config) {
        // A null configuration counts as an answer too: OnInitConfig logs it and returns, and the
        // launch goes on.
        GameManager::instance->OnInitConfig(config);
        isInitConfigGot = true;
        CheckProgress();
    };
    ZephalAnalytics::GetInitConfig({this, onConfig});
}

// Works out the total afresh from the flags. With network and configuration but no login it is 50
// + 30 = 80, and the bar moves to 0.8.
void LaunchDialog::CheckProgress() {
    const int progress = (isNetworkConnect ? kNetworkShare : 0) + (isInitConfigGot ? kInitConfigShare : 0) +
                         (isLoginServerFinish ? kLoginShare : 0);
    if (progress == kFullBar) return StartGame();
    loadingBar->DoValue(static_cast<float>(progress) / kFullBar, kBarSeconds);
}

void LaunchDialog::StartGame() {
    // Runs when the bar has reached its end, so the player sees it full before the scene changes.
    const auto enter = [this] {
        sceneAsyncOperation->allowActivation = true;
        zephalAalyticsLogin.ReadyToLogin();
    };
    loadingBar->DoValue(1, kBarSeconds, {this, enter});
    int& launches = PlayerData::counterInfo().loginTime;
    launches = AddSaturated(launches, 1);
    PlayerData::timeInfo().StartFetchNetTime();
}
