#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>

#include "engine/scene/Routine.h"

// Threads for work that must not stall a frame. The pool grows whenever all its threads are busy, and finishes its work
// before the process ends. The work must not touch an Object: those belong to the main thread.
namespace ThreadPool {

// An exception that escapes `work` is an unhandled failure.
void Run(std::function<void()> work);

// The future gives the result of `work`, or throws what it threw.
template <class Work>
auto Async(Work work) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    Run([task] { (*task)(); });
    return task->get_future().share();
}

}  // namespace ThreadPool

// Waits frame by frame for background work, and at least until the next frame.
template <class T>
Routine WaitFor(std::shared_future<T> future) {
    do {
        co_await kNextFrame;
    } while (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
}
