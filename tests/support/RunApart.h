#pragma once

#include <cstdio>
#include <functional>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Faults.h"

// One run of the game in a process of its own, for a test that needs a restart or a second install. Only files carry
// over. A failed expectation or a fault in the run fails the test.
inline void RunApart(const std::function<void()>& run) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        Faults::Guard("a run", run);
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() || Faults::Count() > 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the run failed";
}
