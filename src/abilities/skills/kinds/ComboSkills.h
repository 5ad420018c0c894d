#pragma once

#include "abilities/skills/kinds/DamageRuleSkills.h"

class Effect_MR_Combo;

// A kind that hits harder for every merge of its kind in this battle. The fighter keeps the count, and each die shows
// it on a badge.
class ComboSkill : public DamageRuleSkill {
public:
    int atk = 0;

    void Init(DiceGo& die) final;
    void RefreshData() final { atk = WholeParam(kDamageStep); }
    void RunOnMerge(DiceGo& fromDiceGo, DiceGo& toDiceGo) final;

private:
    enum Slot { kDamageStep };

    virtual int& Count() const = 0;
    virtual Effect_MR_Combo& PopBadge() const = 0;

    void DeInit() final;
    int Damage(const DiceGo& die) const final;
    void RefreshUI() const;
    void OnComboNumChange() const;

    Lease<Effect_MR_Combo> morphEffect;
};

class SkillCombo : public ComboSkill {
    int& Count() const override;
    Effect_MR_Combo& PopBadge() const override;
};

class SkillComboHalf : public ComboSkill {
    int& Count() const override;
    Effect_MR_Combo& PopBadge() const override;
};
