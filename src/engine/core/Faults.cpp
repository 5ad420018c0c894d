/*
 * Counts faults, keeps and prints their messages up to a limit, and passes those on to listeners.
 * Exceptions take the same path through Report.
 */
#include "engine/core/Faults.h"

#include <utility>

#include <fmt/core.h>

#include "engine/core/Lasting.h"

namespace {

// A fault in a frame hook repeats sixty times a second; past this many they are only counted.
constexpr size_t kMaxKeptFaults = 100;

struct FaultState {
    int count = 0;
    std::vector<std::string> messages;
    ActionList<std::string_view> listeners;
};

}  // namespace

void Faults::Report(std::string_view what) {
    auto& state = Lasting<FaultState>();
    // Counted before the limit is checked, so Count() can exceed the number of messages that
    // Take() returns.
    ++state.count;
    if (state.messages.size() >= kMaxKeptFaults) return;
    state.messages.emplace_back(what);
    fmt::print(stderr, "fault: {}\n", what);
    state.listeners(what);
}

void Faults::ReportException(std::string_view during, const std::exception& error) {
    Report(fmt::format("{}: {}", during, error.what()));
}

int Faults::Count() {
    return Lasting<FaultState>().count;
}

std::vector<std::string> Faults::Take() {
    auto& state = Lasting<FaultState>();
    state.count = 0;
    // Emptying the list also makes room under the limit, so later faults are printed and passed on
    // again. Listeners stay registered.
    return std::exchange(state.messages, {});
}

void Faults::AddListener(Action<std::string_view> listener) {
    Lasting<FaultState>().listeners.Add(std::move(listener));
}
