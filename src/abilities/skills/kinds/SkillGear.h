#pragma once

#include "abilities/skills/kinds/DamageRuleSkills.h"

class ExpressionEffect;

// Hits harder for every other Gear die that it is connected to. The board analysis counts the groups.
class SkillGear : public DamageRuleSkill {
public:
    float damageScl = 0;

    void RefreshData() override { damageScl = Param(kBonusPerGear); }
    void RunOnStation(DiceGo&) override { RecountGroups(); }
    int CalcuIncreForUpgrade() const override;

    // The size of the die's group, itself included.
    void OnConnectRefresh(int groupSize);

private:
    enum Slot { kBonusPerGear };

    void DeInit() override;
    int Damage(const DiceGo& die) const override;
    void RecountGroups() const;

    int connectNum = 0;
    Lease<ExpressionEffect> morphEffect;
};
