/*
 * Keeps one leased field in step with the die: a change of pips builds a new field, while other
 * refreshes only retune the one in place.
 */
#include "abilities/skills/kinds/SkillAtomic.h"

#include "abilities/fields/MagicFieldManager.h"
#include "battle/board/DiceGo.h"

void SkillAtomic::RefreshData() {
    damageScl = Param(kTouchShare);
    rotateSpd = Param(kTurnSeconds);
    if (!magicFieldGo) return;
    // The pips are handed over at creation, so a die that goes from 2 to 3 needs a new field.
    if (magicFieldGo->num != Pips()) return InstallMagicFieldGo();

    magicFieldGo->SetRoateSpd(rotateSpd);
    static_cast<MagicFieldAtomic&>(*magicFieldGo->magicFieldController).damageFactor = damageScl;
}

void SkillAtomic::InstallMagicFieldGo() {
    UninstallMagicFieldGo();
    magicFieldGo = MagicFieldManager::instance->CreateMagicFieldGoAtomic(Host(), diceGo->diceEnum, DicePosition(),
                                                                         MagicFieldGo::kForever, Pips(), rotateSpd);
    magicFieldGo->Bind<MagicFieldAtomic>(damageScl, diceGo->attackCrtPr);
}

void SkillAtomic::UninstallMagicFieldGo() {
    magicFieldGo.ReturnToPool();
}
