#pragma once

#include <string_view>

#include "engine/scene/Component.h"

// The main scene, which follows the launch. It opens the lobby and clears up after the last run.
class GameMain : public Component {
public:
    static constexpr std::string_view kSceneName = "Main";

    void OnStarted() override;
    void OnAppPause(bool paused) override;
};
