#pragma once

#include "app/enums/DiceEnum.h"
#include "engine/core/Color.h"

// The light colour that stands for a kind of dice: on its level badge, and on its shots. Black for a kind that has
// none.
Color DiceColorOf(DiceEnum kind);
