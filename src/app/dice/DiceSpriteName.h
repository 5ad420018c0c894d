#pragma once

#include <string_view>

#include "app/enums/DiceEnum.h"

// The sprites of a kind of dice share a short prefix: the fire die's are "hu_body01", "hu_upgrade01" and so on.
namespace DiceSpriteName {

std::string_view GetSpriteName(DiceEnum diceEnum);

}  // namespace DiceSpriteName
