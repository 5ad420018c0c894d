/*
 * Runs queued work on threads that are added on demand. Run queues the work and wakes a thread;
 * each thread loops in Serve until Take comes back empty. One mutex guards the queue and the idle
 * count, and is not held while work runs.
 */
#include "engine/system/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace {

class Workers {
public:
    void Run(std::function<void()> work) {
        const std::scoped_lock lock(mutex);
        queue.push_back(std::move(work));
        // A woken thread still counts as idle until it takes its work, so the whole queue is
        // compared: one idle thread and two queued jobs start another.
        if (queue.size() > idleCount) threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
        hasWork.notify_one();
    }

private:
    void Serve(const std::stop_token& stop) {
        while (const std::function<void()> work = Take(stop)) work();
    }

    // Empty when the pool is closing and nothing is left to do.
    std::function<void()> Take(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        ++idleCount;
        // A stop request ends the wait, but queued work is still handed out until none is left.
        hasWork.wait(lock, stop, [this] { return !queue.empty(); });
        --idleCount;
        if (queue.empty()) return {};
        std::function<void()> work = std::move(queue.front());
        queue.pop_front();
        return work;
    }

    std::mutex mutex;
    std::condition_variable_any hasWork;
    std::deque<std::function<void()>> queue;
    size_t idleCount = 0;
    // Last, so that the threads end before what they use.
    std::vector<std::jthread> threads;
};

}  // namespace

void ThreadPool::Run(std::function<void()> work) {
    static Workers workers;
    workers.Run(std::move(work));
}
