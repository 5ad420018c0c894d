#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "support/EngineTest.h"

// An engine whose frames wait for other threads.
class BackgroundWorkTest : public EngineTest {
protected:
    // False when the work is not done within a generous real time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (; !isDone(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
        }
        return true;
    }

    const std::thread::id mainThread = std::this_thread::get_id();
};
