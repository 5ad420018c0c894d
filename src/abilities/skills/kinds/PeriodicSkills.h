#pragma once

#include "abilities/skills/TimedSkill.h"

// The kinds that shoot the plain shot, and do their real work whenever their timer comes round.

// Chills the whole of its lane.
class SkillBlizzard : public TimedSkill {
public:
    float blizzard = 0;

    SkillBlizzard() : TimedSkill("SkillBlizzard") {}

    void RefreshData() override;

private:
    enum Slot { kSlow, kInterval };

    void FireBlizzard();
};

// Digs up SP.
class SkillMine : public TimedSkill {
public:
    int sp = 0;
    float spInterval = 0;

    SkillMine() : TimedSkill("SkillMine") {}

    void RefreshData() override;

private:
    enum Slot { kSp, kInterval };

    void TryMine();
};

// Turns into a random die of the deck with one more pip. The wait is fixed when the die appears.
class GrowingSkill : public TimedSkill {
protected:
    using TimedSkill::TimedSkill;

    // Ends this skill, unless the die has all its pips.
    void Grow();
};

class SkillGrowth : public GrowingSkill {
public:
    SkillGrowth() : GrowingSkill("SkillGrowth") {}

    void RefreshData() override;

private:
    enum Slot { kGrowthSeconds };
};

// Tries again and again until it succeeds.
class SkillGrowthHalf : public GrowingSkill {
public:
    float successPr = 0;

    SkillGrowthHalf() : GrowingSkill("SkillGrowthHalf") {}

    void RefreshData() override;

private:
    enum Slot { kInterval, kChance };

    void TryGrow();
};
