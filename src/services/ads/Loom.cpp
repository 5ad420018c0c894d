/*
 * Holds actions in two lists, prompt and delayed, until OnFrame takes them out and runs them, the
 * prompt ones first.
 */
#include "services/ads/Loom.h"

#include "engine/core/Faults.h"

namespace ADBridge {

void Loom::QueueOnMainThread(Action<> action, float delay) {
    constexpr float kNoDelay = 0.001f;
    Loom& loom = Instance();
    // A delay of up to a millisecond counts as none. One of 8 is stored as the wall time 8 seconds
    // from now.
    if (delay > kNoDelay) {
        const auto wait = std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(delay));
        const std::lock_guard guard(loom.delayedLock);
        loom.delayed.push_back({Time::Wall() + wait, std::move(action)});
    } else {
        const std::lock_guard guard(loom.actionsLock);
        loom.actions.push_back(std::move(action));
    }
}

void Loom::OnFrame() {
    for (const Action<>& action : TakeActions()) Faults::Guard("an ad's event", action);
    for (const Action<>& action : TakeDueActions()) Faults::Guard("an ad's retry", action);
}

std::vector<Action<>> Loom::TakeActions() {
    const std::lock_guard guard(actionsLock);
    return std::exchange(actions, {});
}

std::vector<Action<>> Loom::TakeDueActions() {
    const std::lock_guard guard(delayedLock);
    // The time is read once for both the copying and the erasing. With two readings an item could
    // come due in between and be erased without having run.
    const auto isDue = [now = Time::Wall()](const DelayedQueueItem& item) { return item.time <= now; };
    std::vector<Action<>> due;
    for (const DelayedQueueItem& item : delayed) {
        if (isDue(item)) due.push_back(item.action);
    }
    std::erase_if(delayed, isDue);
    return due;
}

}  // namespace ADBridge
