#pragma once

#include <optional>
#include <string>
#include <vector>

// Other programs, run to their end.
namespace Process {

struct Outcome {
    // 128 and the signal's number for a program that was killed.
    int exitCode = 0;
    std::string output;
    std::string error;
};

// The first argument names the program. Nothing when it cannot be started.
std::optional<Outcome> Run(std::vector<std::string> arguments);

}  // namespace Process
