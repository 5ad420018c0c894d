#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/Faults.h"

namespace {

class HouseRules : public testing::EmptyTestEventListener {
    // The game's modules are process-wide, so a second test would inherit what the first left behind.
    void OnTestIterationStart(const testing::UnitTest& tests, int) override {
        if (tests.test_to_run_count() <= 1) return;
        fmt::print(stderr, "Each test needs a process of its own: use ./check -R PATTERN, or filter for one test.\n");
        std::exit(EXIT_FAILURE);
    }

    // A test that provokes a fault on purpose collects it with Faults::Take.
    void OnTestEnd(const testing::TestInfo&) override {
        for (const auto& fault : Faults::Take()) ADD_FAILURE() << "fault: " << fault;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new HouseRules);
    return RUN_ALL_TESTS();
}
