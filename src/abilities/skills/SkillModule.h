#pragma once

#include "app/enums/DiceEnum.h"
#include "app/enums/SkillEnum.h"

class DiceGo;
class Fighter;
class ISkill;

// Hands out the skills, finds the dice whose skills count, and decides what dropping one die on another does.
namespace SkillModule {

// A pooled skill, for the caller to Init and, in the end, to return. An unknown value gives the plain one.
ISkill& GetSkillOfEnum(SkillEnum skillEnum);
// The plain skill counts as SKILL_BROKEN, which behaves the same.
SkillEnum GetSkillEnumOfSkill(const ISkill& skill);

// The die of that kind with the most pips, or null: on the whole board, or next to a die. The first found wins a tie.
DiceGo* GetMaxMergeLvDiceGo(const Fighter& host, DiceEnum diceEnumSrc);
DiceGo* GetMaxMergeLvDiceGoInNearby(DiceGo& diceGo, DiceEnum diceEnumSrc);

// What a merge or a summoning brings: each kind of the deck is as likely as the others.
DiceEnum RandomDeckKind(const Fighter& host);

bool CheckDragOverEnable(const DiceGo& fromDiceGo, const DiceGo& toDiceGo);
// Carries out a drop that CheckDragOverEnable allows.
void OnDragOver(DiceGo& fromDiceGo, DiceGo& toDiceGo);

}  // namespace SkillModule
