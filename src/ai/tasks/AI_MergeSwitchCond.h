#pragma once

#include <optional>

#include "ai/tasks/AI_BaseTask.h"
#include "ai/tasks/SwitchAna.h"

// Merges Switch dice when there are enough, and otherwise uses them to bring Gears together and Atomic dice to the
// good stations. That takes two moves: a Switch takes the place, and then trades it with the die that belongs there.
// Only the second move counts as success.
class AI_MergeSwitchCond : public AI_BaseCond {
    // Which stations are the good ones.
    using Place = bool SwitchAnaBean::*;

    void OnStart() override;
    bool Decide() override;

    bool CheckSwitch() const;
    bool CheckSwitchGear();
    bool CheckSwitchAtomic();
    bool CheckSwitchStar();
    bool MoveAtomicTo(Place place);

    std::optional<SwitchAna> switchAna;
};
