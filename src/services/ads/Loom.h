#pragma once

#include <mutex>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Time.h"
#include "framework/core/MonoSingleton.h"

namespace ADBridge {

// Carries the ad SDK's events over to the main thread. An action that is queued while others run waits for the next
// frame.
class Loom : public MonoSingleton<Loom> {
public:
    static constexpr std::string_view kTypeName = "Loom";

    // Any thread may call this once the dispatcher exists. The delay is in seconds by the wall clock, so it also runs
    // out while the game is paused or away.
    static void QueueOnMainThread(Action<> action, float delay = 0);

    void OnFrame() override;

private:
    struct DelayedQueueItem {
        WallTime time;
        Action<> action;
    };

    std::vector<Action<>> TakeActions();
    std::vector<Action<>> TakeDueActions();

    // Each list has a lock of its own. No one holds both, and no action runs under either.
    std::mutex actionsLock;
    std::vector<Action<>> actions;
    std::mutex delayedLock;
    std::vector<DelayedQueueItem> delayed;
};

}  // namespace ADBridge
