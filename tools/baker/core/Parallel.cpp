/*
 * Spreads numbered calls over a set of threads that draw their indices from one shared counter, so
 * a thread with short calls takes on more of them. What the calls throw is gathered under a lock,
 * and rethrown as one error after the threads have been joined.
 */
#include "baker/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex failuresLock;
    // A set drops repeated messages and sorts the rest, so the error reads the same however the
    // threads were timed.
    std::set<std::string> failures;
    const auto workUntilDone = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& failure) {
                const std::scoped_lock lock(failuresLock);
                failures.insert(failure.what());
            }
        }
    };
    // hardware_concurrency may give 0 when it cannot tell, hence the lower bound of 1. A count of
    // 0 starts no thread.
    std::vector<std::thread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) worker = std::thread(workUntilDone);
    for (auto& worker : workers) worker.join();
    if (!failures.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
}
