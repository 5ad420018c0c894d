#pragma once

#include "abilities/skills/TimedSkill.h"

// Any shot may halve a small virus. Now and then a die arrives divine, and also drops a sword on the lane for each pip
// at a steady pace.
class SkillHolySword : public TimedSkill {
public:
    static constexpr float AtkSclLittleMonster = 0.5f;
    // Seconds between two rains of swords.
    static constexpr float AtkSpdDivineSword = 4;

    // The chance that a shot halves, and the share of a boss's hit points that a divine sword takes.
    float scaleLittleMonster = 0;
    float scaleBoss = 0;

    SkillHolySword() : TimedSkill("SkillHolySword") {}

    void Init(DiceGo& die) override;
    void RefreshData() override;

    bool IsDivineSword() const { return isDivineSword; }

private:
    enum Slot { kHalvingChance, kBossShare, kDivineChance };

    void LoadBullet(BulletGo& bulletGo, DiceGo& die) override;
    void FireDivineWord();

    bool isDivineSword = false;
};
