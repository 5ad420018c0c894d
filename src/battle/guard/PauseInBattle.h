#pragma once

#include <memory>
#include <vector>

#include "app/network/NetStateCheck.h"
#include "engine/scene/Component.h"

// Guards a battle against the player's absence. A duel or a co-op battle has no pause: a short time in the background
// or without a network is made up afterwards at a higher speed, and a long one loses the battle. Practice simply
// pauses in the background, and needs no network. Every battle screen carries one.
class PauseInBattle : public Component {
public:
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnDestroyed() override;

    // Makes up for that many seconds away.
    static void LeaveTimeDeal(float leaveTime);

private:
    void NetConnectCheck();
    void OnProbeResult(bool isConnected);
    void OnNetConnectDisable();
    void OnNetConnectEnable();
    void ShowNetErrorDialog();
    void ReleaseGame();

    // In real time.
    double pauseTime = -1;
    double netConnectDisableTime = 0;
    bool isNetConnecting = true;
    // Game time since the last probe was started.
    float updateTick = 0;
    // Probes may overlap, and a checker that is busy would answer false.
    std::vector<std::shared_ptr<NetStateCheck>> probes;
    // The game's pause and the error dialog are this guard's.
    bool isHoldingGame = false;
    bool isShowingError = false;
};
