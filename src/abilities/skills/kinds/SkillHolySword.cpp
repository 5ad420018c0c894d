/*
 * Deals its share of hit points in two ways: by chance through a bullet aimed at a small virus,
 * and, if the die is divine, through sword fields that a timer drops on the lane. Whether it is
 * divine is rolled once in Init and holds until the next Init.
 */
#include "abilities/skills/kinds/SkillHolySword.h"

#include "abilities/fields/MagicFieldManager.h"
#include "abilities/hurts/DirectHurts.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/MonsterMoudule.h"
#include "battle/lane/VirusGo.h"
#include "framework/collections/ListExtension.h"

void SkillHolySword::Init(DiceGo& die) {
    TimedSkill::Init(die);
    isDivineSword = Random::Value() < Param(kDivineChance);
    if (isDivineSword) Every(AtkSpdDivineSword, {this, &SkillHolySword::FireDivineWord});
    ShowBody(isDivineSword ? 2 : 1);
}

void SkillHolySword::RefreshData() {
    scaleLittleMonster = Param(kHalvingChance);
    scaleBoss = Param(kBossShare);
}

void SkillHolySword::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    // The boss test comes first, so no roll is made against a boss.
    if (!MonsterMoudule::IsBossMonster(die.enermy->monsterEnum) && Random::Value() < scaleLittleMonster) {
        AddHurt<HurtPercent>(bulletGo, AtkSclLittleMonster, die.attackCrtPr);
    }
    SkillBase::LoadBullet(bulletGo, die);
}

void SkillHolySword::FireDivineWord() {
    if (Host().Lane().empty()) return;
    for (int sword = 0; sword < Pips(); ++sword) {
        // Each sword draws its own target, so several may fall on the same virus.
        const Vec2 target = GetRandomItem(Host().Lane())->node.WorldPosition();
        MagicFieldManager::instance
            ->CreateMagicFieldGoHolySword(Host(), diceGo->diceEnum, target, MagicFieldGo::kForever)
            .Bind<MagicFieldHolySword>(AtkSclLittleMonster, scaleBoss, diceGo->attackCrtPr);
    }
}
