#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/enums/GiftEnum.h"

// A reward that the pass, the sign-in, a task or a shop hands out.
struct GiftBean {
    static constexpr std::string_view kTypeName = "GiftBean";

    int ID = 0;
    GiftEnum GiftType{};
    // The first entry is the kind of a die or of a chest.
    std::vector<int> GiftIds;
    // A chest's sprite in ItemAtlas.
    std::string Icon;
    int Num = 0;
    // A text id.
    int Name = 0;

    void Fields(auto&& field) {
        field("ID", ID);
        field("GiftType", GiftType);
        field("GiftIds", GiftIds);
        field("Icon", Icon);
        field("Num", Num);
        field("Name", Name);
    }
};
