#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string_view>
#include <vector>

#include "framework/core/MonoSingleton.h"

// The ad layer has a dispatcher of the same name, which shares nothing with this one.
namespace BaseFramework {

// Sends work to background threads, and from any thread back to the main one. Its instance must have been made on the
// main thread. The work is a plain function, because another thread cannot tell whether an owner is still there.
class Loom : public MonoSingleton<Loom> {
public:
    using Work = std::function<void()>;

    static constexpr std::string_view kTypeName = "BaseFramework.Loom";

    static inline std::atomic<int> maxThreads = 8;

    // In the next frame. With a time, that much game time later; only the main thread may give one.
    void QueueOnMainThread(Work action, float time = 0);
    // Blocks while maxThreads threads are busy. Nobody hears of a failure of `action`.
    static void RunAsync(Work action);

    void OnFrame() override;

private:
    struct DelayedQueueItem {
        double time;
        Work action;
    };

    static inline std::atomic<int> numThreads = 0;

    std::mutex actionsMutex;
    std::vector<Work> actions;
    std::vector<DelayedQueueItem> delayed;
};

}  // namespace BaseFramework
