#pragma once

#include <string>

#include "engine/scene/Component.h"

class DatabaseError;
class Json;

// The application root, which lives from the launch scene to the end of the process. It starts the services, ticks the
// timers and the battle, owns the global pause, and saves whenever the player may not come back.
class GameManager : public Component {
public:
    static constexpr bool debug = false;

    static inline Ref<GameManager> instance;

    // While the game is paused the timers, the battle and the tweens stand still; screens still get their frames.
    bool IsGamePause() const { return isGamePause; }
    void PauseGame();
    void UnPauseGame();

    // Starts the SDKs that the remote start-up configuration has keys for. Without a configuration `config` is null.
    void OnInitConfig(const Json& config);

    // Why the game cannot go on past the launch screen, or empty. A broken install is told there, and not by a blank
    // window.
    const std::string& StartFailure() const { return startFailure; }

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroyed() override;

private:
    static void InitGame();
    void OnSaveFailed(const DatabaseError& error);

    bool isGamePause = false;
    std::string startFailure;
    // The player is told in the next frame: a failed save is heard at the end of one.
    bool isDiskFullToTell = false;
};
