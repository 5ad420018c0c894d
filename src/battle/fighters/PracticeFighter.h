#pragma once

#include "battle/fighters/Fighter.h"

// A side in practice, where nothing can be lost.
class PracticeFighter : public Fighter {
public:
    static constexpr bool isLoser = false;
};
