#pragma once

#include <array>
#include <vector>

#include "app/config/GameConfig.h"
#include "engine/core/Ref.h"

class DiceGo;

// The shapes in which the board analysis hands out dice.

using DiceList = std::vector<Ref<DiceGo>>;

// The die to drag, and the die that it is dropped on.
using DicePair = std::array<Ref<DiceGo>, 2>;

// One T for each number of pips. A die that loses its last pip passes through place 0 on its way off the board.
template <class T>
using PerMergeLv = std::array<T, GameConfig::MAX_MERGE_LV + 1>;
