#pragma once

#include <memory>
#include <string_view>

#include "app/network/NetStateCheck.h"
#include "lobby/dialogs/BaseDialog.h"
#include "services/analytics/ZephalAnalyticsLogin.h"

class LoadingBar;
class Text;
struct SceneLoad;

// The first screen. It lets the player into the lobby when the network works, the start-up configuration has come and
// the game server has logged the player in, and it waits for those three as long as it takes. When the game cannot
// start at all, it says why in its status line and goes no further.
class LaunchDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "LaunchDialog";

    Ref<Node> iconTrans;
    Ref<LoadingBar> loadingBar;
    Ref<Text> statusText;

    void OnStarted() override;

private:
    void CheckNetworkConnect();
    void TryRegisterOrLoginServer();
    void FetchInitConfig();
    void CheckProgress();
    void StartGame();
    void OnSceneChange() { Close(); }

    std::shared_ptr<SceneLoad> sceneAsyncOperation;
    ZephalAnalyticsLogin zephalAalyticsLogin;
    NetStateCheck checkState;
    bool isNetworkConnect = false;
    bool isInitConfigGot = false;
    bool isLoginServerFinish = false;
};
