#pragma once

#include "abilities/skills/SkillBase.h"

class DiceStation;

// A kind that strengthens the four dice next to it. It only publishes its numbers and tells the neighbours when to look
// again; each of them then goes by the adjoining die of the kind that has the most pips. The old neighbours of a die
// that was moved are not told, and keep the boost for the time being.
class AuraSkill : public SkillBase {
public:
    void RunOnStation(DiceGo& die) final;

protected:
    void DeInit() override;
    void RefreshOthers() const;

private:
    virtual void RefreshNeighbour(DiceGo& neighbour) const = 0;

    Ref<DiceStation> diceStation;
};

class SkillCritical : public AuraSkill {
public:
    float atkCrtPr = 0;

    void RefreshData() override;

private:
    enum Slot { kCriticalChance };

    void RefreshNeighbour(DiceGo& neighbour) const override;
};

class SkillHell : public AuraSkill {
public:
    float deathPr = 0;

    void RefreshData() override;

private:
    enum Slot { kKillChance };

    void RefreshNeighbour(DiceGo& neighbour) const override;
};

class SkillLight : public AuraSkill {
public:
    float atkSpdScl = 0;

    void RefreshData() override;

private:
    enum Slot { kSpeedBonus };

    void RefreshNeighbour(DiceGo& neighbour) const override;
};
