#pragma once

#include <string>
#include <vector>

// One run of an outside tool, started without a shell.
struct Command {
    struct Result {
        bool succeeded = false;
        // Both of its output streams.
        std::string printed;
    };

    std::vector<std::string> words;

    // Appends the words of `text`.
    Command& Add(const std::string& text);

    Result Run() const;
};
