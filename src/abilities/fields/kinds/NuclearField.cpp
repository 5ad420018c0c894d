/*
 * A bomb shows its effect from the moment it is thrown, and its setup makes that effect explode.
 * The field's life is tied to the effect through EndWith. MagicFieldNuclear, bound to the field,
 * deals the damage once, in its own OnSetup.
 */
#include "abilities/fields/kinds/NuclearField.h"

#include <cmath>

#include "abilities/effects/Effects.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/MonsterMoudule.h"
#include "battle/lane/VirusGo.h"

void MagicFieldGoNuclear::Init(Fighter& owner, DiceEnum kind, Vec2 targetPos, float seconds) {
    MagicFieldGo::Init(owner, kind, targetPos, seconds);
    effect = ExpressionModule::ShowOn<Effect_IV_Nuclear>(node);
    EndWith(*effect);
}

void MagicFieldGoNuclear::OnSetup() {
    MagicFieldGo::OnSetup();
    PlaySound("Potions/skill/ImpackNuclear");
    if (effect) effect->Bomb();
}

void MagicFieldNuclear::Init(MagicFieldGo& fieldGo, float scale, float radius, float critChance) {
    MagicFieldBase::Init(&fieldGo);
    atkScl = scale;
    atkRadius = radius;
    crtPr = critChance;
}

void MagicFieldNuclear::OnSetup() {
    // This blast also takes a virus that stands on its very rim.
    for (VirusGo* virus : VirusesWithin(std::nextafter(atkRadius, MagicFieldGo::kForever))) {
        // Both tests are repeated for each virus, since a blow earlier in the loop can end the
        // field or recycle a virus further on. HurtByNuclear needs the field for its host.
        if (magicFieldGo && !virus->isRecycled) HurtByNuclear(*virus);
    }
}

void MagicFieldNuclear::HurtByNuclear(VirusGo& virus) {
    // With atkScl at 0.5, a large monster with 1000 hit points is dealt 500, while any other virus
    // is dealt all it has left.
    const BigInt damage = MonsterMoudule::IsLargeMonster(virus.monsterEnum) ? virus.HP * atkScl : virus.HP;
    virus.Hurt(damage, DiceEnum::DICE_NUCLEAR, *magicFieldGo->host, crtPr);
}
