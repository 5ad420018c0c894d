#pragma once

#include <cstdint>
#include <string_view>

// The range of the computer player's critical damage, in per cent, from one player level on.
struct AIPlayerCriticallevelBean {
    static constexpr std::string_view kTypeName = "AIPlayerCriticallevelBean";

    uint8_t level = 0;
    uint16_t min = 0;
    uint16_t max = 0;

    void Fields(auto&& field) {
        field("level", level);
        field("min", min);
        field("max", max);
    }
};
