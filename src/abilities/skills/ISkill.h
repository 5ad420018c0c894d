#pragma once

#include "app/enums/SkillEnum.h"
#include "engine/core/Ref.h"
#include "framework/pools/SimpleRecycleItem.h"

class DiceGo;

// What makes one kind of dice differ from the others. Every die owns one skill and calls its hooks at fixed moments;
// the first three calls are always Init, RefreshData and RunOnStation. The die returns the skill to its pool when it
// has left its station and its fighter's list, so whatever the skill recounts then leaves the die out.
class ISkill : public SimpleRecycleItem {
public:
    Ref<DiceGo> diceGo;
    // Set by SkillModule, which hands out every skill.
    SkillEnum skillEnum{};

    virtual void Init(DiceGo& die) = 0;
    // The die is new, or its pips or its power-up level have changed.
    virtual void RefreshData() = 0;
    // A shot is due. The die may have no target.
    virtual void RunOnNormal(DiceGo& die) = 0;
    // The die is one of the two in a merge, and both still stand.
    virtual void RunOnMerge(DiceGo& fromDiceGo, DiceGo& toDiceGo) = 0;
    // A boss or an assassin is about to take the die or one of its pips.
    virtual void RunOnAttacked(DiceGo& die) = 0;
    // The die has been seated or moved, or its station has become a star station.
    virtual void RunOnStation(DiceGo& die) = 0;
    // The die has been silenced or released.
    virtual void RunOnSilent() = 0;
    // The damage a second that one more power-up would add to the skill.
    virtual int CalcuIncreForUpgrade() const = 0;

    // Null for a skill of another class.
    template <std::derived_from<ISkill> T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
};
