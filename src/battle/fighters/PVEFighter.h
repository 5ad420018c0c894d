#pragma once

#include "battle/fighters/Fighter.h"

// One of the two partners of a co-op battle, who are in danger together.
class PVEFighter : public Fighter {
public:
    bool IsInImminentDanger() const override;
};
