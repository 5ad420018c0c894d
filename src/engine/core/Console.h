#pragma once

#include <string_view>

#include "engine/core/Action.h"

// The engine's log: plain lines, warnings and errors, written to the standard error stream.
namespace Console {

enum class Severity { Info, Warning, Error, Exception };

void Write(Severity severity, std::string_view line);

inline void Info(std::string_view line) {
    Write(Severity::Info, line);
}
inline void Warn(std::string_view line) {
    Write(Severity::Warning, line);
}
inline void Error(std::string_view line) {
    Write(Severity::Error, line);
}

// Switches the output on or off. Listeners hear every line either way.
void SetOutputEnabled(bool enabled);
void AddListener(Action<Severity, std::string_view> listener);

}  // namespace Console
