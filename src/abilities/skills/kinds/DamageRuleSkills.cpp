/*
 * Works out the damage of a plain hurt by a rule per kind, at the moment the bullet is loaded.
 * Later changes to SP, distance or upgrades therefore leave a bullet in flight as it is.
 */
#include "abilities/skills/kinds/DamageRuleSkills.h"

#include "abilities/hurts/DirectHurts.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/MonsterMoudule.h"
#include "battle/lane/VirusGo.h"
#include "battle/shots/BulletGoWave.h"
#include "battle/shots/BulletManager.h"
#include "engine/core/Random.h"

HurtNormal* DamageRuleSkill::ConfigBulletGoNormal(BulletGo& bulletGo, DiceGo& die) {
    return &AddHurt<HurtNormal>(bulletGo, Damage(die), die.attackCrtPr);
}

int SkillIron::Damage(const DiceGo& die) const {
    if (!MonsterMoudule::IsBossMonster(die.enermy->monsterEnum)) return ScaledAttack();
    // Floors after scaling: an attack of 25 with a factor of 1.5 gives 37.
    return FloorToInt(scaleBoss * static_cast<float>(ScaledAttack()));
}

int SkillEnergy::Damage(const DiceGo&) const {
    return ScaledAttack() + FloorToInt(spScl * static_cast<float>(Host().data->spBalance));
}

int SkillGamble::Damage(const DiceGo& die) const {
    // A crt of 1.5 makes 150, and the + 1 below lets the roll reach 150 itself.
    const int jackpot = FloorToInt(Host().data->crt * 100);
    return ScaledAttack() + Host().ItemOfDice(die.diceEnum).upgradeLv + Random::Range(0, jackpot + 1);
}

void SkillWave::RunOnNormal(DiceGo& die) {
    // Shot may yield no bullet; the cast then gives null too, and nothing is scaled.
    if (auto* wave = dynamic_cast<BulletGoWave*>(Shot(die))) wave->StartScale();
}

int SkillWave::Damage(const DiceGo& die) const {
    const float distance = glm::distance(DicePosition(), die.enermy->node.WorldPosition());
    // With atkBase 10, a target 2.5 away adds 2.5 * 10 / 1.25 = 20. Anything nearer than
    // DistanceMin adds a flat 1.
    return ScaledAttack() + (distance < DistanceMin ? 1 : FloorToInt(distance * atkBase / DistanceUnit));
}

void SkillArrow::RunOnNormal(DiceGo& die) {
    // Advances only when a bullet left, and only after it was loaded, so that CreateBullet and
    // ConfigBulletGoNormal see the same count. It runs 0, 1, 2, 3, 4 and back to 0, with the arrow
    // at 4.
    if (Shot(die)) bulletCount = (bulletCount + 1) % Num;
}

BulletGo& SkillArrow::CreateBullet(DiceGo& die) {
    if (IsArrowDue()) return SkillBase::CreateBullet(die);
    return BulletManager::instance->CreateNormalBullet(Host(), die.diceEnum, *die.enermy);
}

HurtNormal* SkillArrow::ConfigBulletGoNormal(BulletGo& bulletGo, DiceGo& die) {
    if (!IsArrowDue()) return SkillBase::ConfigBulletGoNormal(bulletGo, die);
    return &AddHurt<HurtNormal>(bulletGo, damageArrow, die.attackCrtPr);
}
