/*
 * Makes the adjoining dice work out a boost again when the aura's numbers change, when its die
 * takes a station and when the skill ends. The remembered station is what links these moments.
 */
#include "abilities/skills/kinds/AuraSkills.h"

#include "app/dice/DiceModule.h"
#include "battle/board/DiceGo.h"
#include "battle/board/DiceStation.h"

void AuraSkill::RunOnStation(DiceGo& die) {
    diceStation = die.diceStation;
    RefreshOthers();
}

void AuraSkill::DeInit() {
    RefreshOthers();
    // Cleared only after the neighbours were told, since RefreshOthers finds them through it.
    diceStation = nullptr;
}

void AuraSkill::RefreshOthers() const {
    // Without a station, RefreshData still stores its number but has nobody to tell.
    if (!diceStation) return;
    DiceModule::FindInNearbyAndDo(*diceStation, [this](DiceGo& neighbour) { RefreshNeighbour(neighbour); });
}

void SkillCritical::RefreshData() {
    atkCrtPr = ParamPerPip(kCriticalChance);
    RefreshOthers();
}

void SkillCritical::RefreshNeighbour(DiceGo& neighbour) const {
    neighbour.RefreshAttackCrtPr();
}

void SkillHell::RefreshData() {
    deathPr = ParamPerPip(kKillChance);
    RefreshOthers();
}

void SkillHell::RefreshNeighbour(DiceGo& neighbour) const {
    neighbour.RefreshAttackDeathPr();
}

void SkillLight::RefreshData() {
    atkSpdScl = ParamPerPip(kSpeedBonus);
    RefreshOthers();
}

void SkillLight::RefreshNeighbour(DiceGo& neighbour) const {
    neighbour.RefreshShotInterval();
}
