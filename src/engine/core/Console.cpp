/*
 * Prints log lines to the standard error stream and passes them on to listeners, with the switch
 * and the listeners in one process-wide state.
 */
#include "engine/core/Console.h"

#include <fmt/core.h>

#include "engine/core/Lasting.h"

namespace {

struct ConsoleState {
    bool outputEnabled = true;
    ActionList<Console::Severity, std::string_view> listeners;
};

}  // namespace

void Console::Write(Severity severity, std::string_view line) {
    // Indexed by the number of the severity, so the order must match the enumerators of Severity.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "exception: "};
    auto& state = Lasting<ConsoleState>();
    if (state.outputEnabled) fmt::print(stderr, "{}{}\n", kPrefixes[static_cast<int>(severity)], line);
    state.listeners(severity, line);
}

void Console::SetOutputEnabled(bool enabled) {
    Lasting<ConsoleState>().outputEnabled = enabled;
}

void Console::AddListener(Action<Severity, std::string_view> listener) {
    Lasting<ConsoleState>().listeners.Add(std::move(listener));
}
