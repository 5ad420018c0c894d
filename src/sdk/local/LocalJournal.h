#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// A file in the data folder where a stand-in notes what a real SDK would send away, a dated line at a time. A full file
// takes the place of the previous full one, so a journal never holds more than twice the limit. Only the player may
// read a journal, because events speak of the player's install and account.
class LocalJournal {
public:
    static constexpr uintmax_t kMaxBytes = 256 << 10;
    static constexpr size_t kMaxLineBytes = 4 << 10;

    explicit LocalJournal(std::string fileName) : fileName(std::move(fileName)) {}

    // A line that cannot be written is lost: the game matters more than its journals.
    void Write(std::string_view line) const;

    // The event's name, followed by each parameter as name="value".
    static std::string DescribeEvent(std::string_view name, const auto& parameters, const auto& textOf) {
        std::string line(name);
        for (const auto& [key, value] : parameters) line += ' ' + key + "=\"" + textOf(value) + '"';
        return line;
    }

private:
    std::string fileName;
};
