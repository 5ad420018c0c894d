#pragma once

#include "abilities/skills/kinds/AuraSkills.h"

class ExpressionEffect;

// Speeds up its neighbours. At full moon ("mode 1"), which takes an exact number of Lunar dice on the board, it gives
// them more speed, critical chance and damage as well.
class SkillLunar : public AuraSkill {
public:
    float atkSpdScl = 0;
    float atkSpdSclExtra = 0;
    float atkCrtPr = 0;
    float atkScl = 0;

    void RefreshData() override;

    bool IsMode1() const { return isMode1; }

private:
    enum Slot { kSpeedBonus, kFullMoonSpeed, kFullMoonCritical, kFullMoonDamage };

    void DeInit() override;
    void RefreshNeighbour(DiceGo& neighbour) const override;
    // Sets the phase of every Lunar die on the board.
    void CheckMode() const;
    void SetIsMode1(bool value);
    void ShowLunarEffect();
    void HideLunarEffect();

    bool isMode1 = false;
    bool isNotFirst = false;
    Lease<ExpressionEffect> morphEffect;
};
