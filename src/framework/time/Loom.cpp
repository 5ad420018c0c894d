#include "framework/time/Loom.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/core/Faults.h"
#include "engine/core/Time.h"
#include "engine/system/ThreadPool.h"

namespace BaseFramework {

void Loom::QueueOnMainThread(Work action, float time) {
    constexpr float kNoTime = 0.001f;
    if (std::abs(time) > kNoTime) return delayed.push_back({Time::Now() + time, std::move(action)});
    const std::scoped_lock lock(actionsMutex);
    actions.push_back(std::move(action));
}

void Loom::RunAsync(Work action) {
    while (numThreads >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++numThreads;
    ThreadPool::Run([action = std::move(action)] {
        try {
            action();
        } catch (...) {
            // Work that wants its failure known queues the news itself.
        }
        --numThreads;
    });
}

void Loom::OnFrame() {
    std::vector<Work> due;
    {
        const std::scoped_lock lock(actionsMutex);
        due.swap(actions);
    }
    const auto isDue = [](const DelayedQueueItem& item) { return item.time <= Time::Now(); };
    for (DelayedQueueItem& item : delayed) {
        if (isDue(item)) due.push_back(std::move(item.action));
    }
    std::erase_if(delayed, isDue);
    for (const Work& action : due) Faults::Guard(kTypeName, action);
}

}  // namespace BaseFramework
