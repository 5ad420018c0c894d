#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Button;

// The menu button in the lobby's upper right corner, and the small panel that it drops: sign-in, settings and how to
// play. It also brings up the day's sign-in by itself.
class URSettingButton : public Component {
public:
    std::vector<Ref<Node>> signinRedPoints;
    Ref<Node> urSettingPanel;
    Ref<Button> urSettingCloseBtn, signinBtn, settingBtn, playBtn;

    void CheckSigninRedPoint();
    // Opens the sign-in if the tutorial is over and today's reward is waiting.
    void WaitCheckSigninReward();

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OpenSignin();
};
