#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"

// A fault is something that must never happen but need not end the game: an exception that reached the frame loop,
// or a missing sprite, text, sound or template. Faults are always printed, and any fault fails a test.
namespace Faults {

void Report(std::string_view what);
int Count();

// Hands over the messages of the faults so far (the first hundred) and starts counting afresh.
std::vector<std::string> Take();

// Hears every fault; this is how unhandled failures reach a crash reporter.
void AddListener(Action<std::string_view> listener);

void ReportException(std::string_view during, const std::exception& error);

// Runs `work`. An exception becomes a fault, and the result is then false.
template <class Work>
bool Guard(std::string_view during, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        ReportException(during, error);
        return false;
    }
}

}  // namespace Faults
