#pragma once

#include <string_view>

// The trophies that one player level needs. The first row is level 1.
struct PlayerLvDataBean {
    static constexpr std::string_view kTypeName = "PlayerLvDataBean";

    int ID = 0;
    int grailNum = 0;

    void Fields(auto&& field) {
        field("ID", ID);
        field("grailNum", grailNum);
    }
};
