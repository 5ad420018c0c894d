#pragma once

#include <cstdint>
#include <string_view>

// How well the computer plays.
struct AIPlayerIntellevelBean {
    static constexpr std::string_view kTypeName = "AIPlayerIntellevelBean";

    uint8_t Intellevel = 0;
    // The per cent of its moves in which it merges without thinking.
    uint8_t Misstake = 0;
    // Seconds between two moves.
    float Operate = 0;

    void Fields(auto&& field) {
        field("Intellevel", Intellevel);
        field("Misstake", Misstake);
        field("Operate", Operate);
    }
};
