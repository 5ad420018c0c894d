#pragma once

#include <concepts>
#include <string_view>

// Table rows and stored records are plain structs that list their fields once:
//
//     struct DiceItem {
//         DiceEnum type{};
//         int chipNum = 0;
//
//         void Fields(auto&& field) {
//             field("type", type);
//             field("chipNum", chipNum);
//         }
//     };
//
// The table reader goes by the names and the binary form by the order. Add a new field of a stored record at the end:
// older saves then still load, and leave it at its default.
template <class T>
concept HasFields = requires(T& object) {
    object.Fields([](std::string_view, auto&) {});
};

// What is stored on its own declares the name under which it is stored.
template <class T>
concept HasTypeName = requires {
    { T::kTypeName } -> std::convertible_to<std::string_view>;
};
