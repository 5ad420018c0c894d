#pragma once

#include <string>
#include <string_view>

// A part of a random player name. The first row is never drawn.
struct NameBankBean {
    static constexpr std::string_view kTypeName = "NameBankBean";
    static constexpr int kDrawnRows = 900;

    int ID = 0;
    std::string name;

    void Fields(auto&& field) {
        field("ID", ID);
        field("name", name);
    }
};
