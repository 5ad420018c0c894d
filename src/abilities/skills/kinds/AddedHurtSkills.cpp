/*
 * Loads each kind's extra hurt onto a bullet next to the plain shot's own. RefreshData keeps the
 * numbers in fields, and LoadBullet hands them to the hurt, mostly with the attackCrtPr that the
 * die has at that moment. Whether AddHurt stands before or after SkillBase::LoadBullet decides the
 * order of the hurts on the bullet, so swapping the two lines changes how a killing shot behaves.
 */
#include "abilities/skills/kinds/AddedHurtSkills.h"

#include "abilities/hurts/SpreadingHurts.h"
#include "abilities/hurts/StatusHurts.h"
#include "battle/board/DiceGo.h"

// A hurt that comes before the plain ones acts even if they kill; one that comes after them only if they do not.

void SkillFire::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    AddHurt<HurtFire>(bulletGo, bombDamage, BombRadius, die.attackCrtPr);
    SkillBase::LoadBullet(bulletGo, die);
}

void SkillElect::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    AddHurt<HurtElect>(bulletGo, damageElect, die.attackCrtPr);
    SkillBase::LoadBullet(bulletGo, die);
}

void SkillRemodeledElect::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    AddHurt<HurtRemodeledElect>(bulletGo, damageElect, die.mergeLv, die.attackCrtPr);
    SkillBase::LoadBullet(bulletGo, die);
}

void SkillPoison::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    SkillBase::LoadBullet(bulletGo, die);
    AddHurt<HurtPoison>(bulletGo, damagePoison, die.attackCrtPr);
}

void SkillIce::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    SkillBase::LoadBullet(bulletGo, die);
    AddHurt<HurtIce>(bulletGo, moveSpeedScale);
}

void SkillCrack::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    // Takes the two steps itself instead of calling SkillBase::LoadBullet, because the crack has
    // to go between them: after the death hurt and before the plain damage.
    ConfigBulletGoDeath(bulletGo, die);
    AddHurt<HurtCrack>(bulletGo, crack);
    ConfigBulletGoNormal(bulletGo, die);
}

void SkillTeleport::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    AddHurt<HurtTeleport>(bulletGo, teleportPr);
    SkillBase::LoadBullet(bulletGo, die);
}

void SkillInfect::RefreshData() {
    // The floor comes last, so the fraction is dropped once from the whole result and not from
    // each pip's part.
    damageInfect = FloorToInt(ParamPerPip(kCloudDamage));
    lifetime = Param(kCloudSeconds);
}

void SkillInfect::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    SkillBase::LoadBullet(bulletGo, die);
    AddHurt<HurtInfect>(bulletGo, damageInfect, lifetime, die.attackCrtPr);
}

void SkillLock::RefreshData() {
    pausePr = Param(kChance);
    pauseTime = Param(kLockSeconds);
}

void SkillLock::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    SkillBase::LoadBullet(bulletGo, die);
    AddHurt<HurtLock>(bulletGo, pausePr, pauseTime);
}

void SkillAbsorb::RefreshData() {
    sp = WholeParam(kSp);
    cdTime = Param(kInterval);
}

void SkillAbsorb::LoadBullet(BulletGo& bulletGo, DiceGo& die) {
    SkillBase::LoadBullet(bulletGo, die);
    AddHurt<HurtAbsorb>(bulletGo, sp, cdTime);
}

void SkillDeath::RefreshData() {
    deathPr = Param(kChance);
    // Must follow the assignment, or the die would work out its chance from the old number.
    diceGo->RefreshAttackDeathPr();
}
