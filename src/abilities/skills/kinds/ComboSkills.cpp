/*
 * Keeps a merge count per fighter and kind, turns it into damage and shows it on badges. Count
 * returns a reference into the fighter's data, so the increment in RunOnMerge reaches all dice of
 * the kind at once.
 */
#include "abilities/skills/kinds/ComboSkills.h"

#include "abilities/effects/Effects.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"

void ComboSkill::Init(DiceGo& die) {
    SkillBase::Init(die);
    morphEffect = PopBadge();
    OnComboNumChange();
    morphEffect->ShowInLocalPos(*die.effectNodeAvatar);
}

void ComboSkill::DeInit() {
    morphEffect.ReturnToPool();
}

void ComboSkill::RunOnMerge(DiceGo& fromDiceGo, DiceGo& toDiceGo) {
    ++Count();
    for (DiceGo* die : Host().diceGos) {
        // Passes over the two merging dice. The check of the kind is also what makes the cast
        // below valid.
        if (die == &fromDiceGo || die == &toDiceGo || die->skill->skillEnum != skillEnum) continue;
        die->skill->As<ComboSkill>()->RefreshUI();
    }
}

int ComboSkill::Damage(const DiceGo&) const {
    // The bonus grows by one more step each time: with atk 10, counts 0 and 1 add nothing, 2 adds
    // 10, 3 adds 30 and 4 adds 60.
    return ScaledAttack() + atk * Count() * (Count() - 1) / 2;
}

void ComboSkill::RefreshUI() const {
    OnComboNumChange();
    ExpressionModule::PopEffect<Effect_MR_Combo_Count>().Show(BattleModule::EffectRoot(), DicePosition());
}

void ComboSkill::OnComboNumChange() const {
    if (morphEffect) morphEffect->SetComboText(Count());
}

int& SkillCombo::Count() const {
    return Host().data->comboCount;
}

Effect_MR_Combo& SkillCombo::PopBadge() const {
    return ExpressionModule::PopEffect<Effect_MR_Combo>();
}

int& SkillComboHalf::Count() const {
    return Host().data->comboHalfCount;
}

Effect_MR_Combo& SkillComboHalf::PopBadge() const {
    return ExpressionModule::PopEffect<Effect_MR_ComboHalf>();
}
