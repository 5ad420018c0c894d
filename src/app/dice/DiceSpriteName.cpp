/*
 * Uses the number of a kind of dice as an index into a fixed table of sprite prefixes.
 */
#include "app/dice/DiceSpriteName.h"

#include <array>

#include "engine/core/EnumNames.h"

std::string_view DiceSpriteName::GetSpriteName(DiceEnum diceEnum) {
    // The position is the key, so the order must follow DiceEnum; `at` throws for a number past
    // the end.
    static constexpr std::array spriteName = {
        "hu", "dl", "fe", "du", "bx", "ti", "gz",  "db",  "su",  "ks",  "gu", "qf", "jc", "lh", "sw",
        "sy", "zy", "gr", "nl", "gj", "hb", "gd",  "cl",  "bo",  "ls",  "mj", "ty", "qx", "tf", "lj",
        "yz", "xc", "cz", "zh", "as", "yy", "jp",  "xs",  "sj",  "hy",  "bj", "dy", "zd", "bd", "jh",
        "sz", "dp", "bf", "yl", "ld", "xi", "xcb", "czb", "zhb", "ljb", "sl", "gs"};
    return spriteName.at(ToInt(diceEnum));
}
