#pragma once

#include <string>
#include <vector>

#include "engine/core/Console.h"

// Collects the engine's log lines for as long as it exists.
class LogCapture : public Object {
public:
    LogCapture() {
        Console::AddListener({this, [this](Console::Severity, std::string_view line) { lines.emplace_back(line); }});
    }

    std::vector<std::string> lines;
};
