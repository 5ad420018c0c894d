/*
 * Keeps the Lunar dice of a fighter in one common phase. A die's first refresh and its leaving run
 * CheckMode, which counts the dice and passes the phase to each; a die whose phase changes swaps
 * its look and refreshes its neighbours. Later refreshes only pass new numbers on.
 */
#include "abilities/skills/kinds/SkillLunar.h"

#include "abilities/effects/Effects.h"
#include "app/config/GameConfig.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"

void SkillLunar::RefreshData() {
    atkSpdScl = ParamPerPip(kSpeedBonus);
    atkSpdSclExtra = ParamPerPip(kFullMoonSpeed);
    atkCrtPr = Param(kFullMoonCritical);
    atkScl = Param(kFullMoonDamage);
    if (isNotFirst) return RefreshOthers();
    // While isNotFirst is false, SetIsMode1 does not stop at an unchanged phase, so a new die
    // still gets its body. The flag is therefore set last.
    CheckMode();
    isNotFirst = true;
}

void SkillLunar::DeInit() {
    // The check may still reach this die and set its phase, so its own state is cleared
    // afterwards.
    CheckMode();
    isMode1 = false;
    isNotFirst = false;
    diceGo->isSolarOrLunarWake = false;
    morphEffect.ReturnToPool();
    AuraSkill::DeInit();
}

void SkillLunar::RefreshNeighbour(DiceGo& neighbour) const {
    neighbour.RefreshShotInterval();
    neighbour.RefreshAttackCrtPr();
    neighbour.RefreshAttackScl();
}

void SkillLunar::CheckMode() const {
    const bool isFullMoon = GameConfig::lunarMorphNeedNum().Contains(Host().DiceCountInFighter(diceGo->diceEnum));
    for (DiceGo* die : Host().diceGos) {
        if (auto* moon = die->skill->As<SkillLunar>()) moon->SetIsMode1(isFullMoon);
    }
}

void SkillLunar::SetIsMode1(bool value) {
    if (isNotFirst && isMode1 == value) return;
    isMode1 = value;
    diceGo->isSolarOrLunarWake = value;
    if (value) {
        ShowLunarEffect();
    } else {
        HideLunarEffect();
    }
    RefreshOthers();
}

void SkillLunar::ShowLunarEffect() {
    ShowBody(1);
    if (!morphEffect) morphEffect = ExpressionModule::ShowOn<Effect_MR_Lunar>(*diceGo->effectNode);
}

void SkillLunar::HideLunarEffect() {
    ShowBody(2);
    morphEffect.ReturnToPool();
}
