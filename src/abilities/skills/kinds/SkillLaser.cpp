/*
 * Counts the die's turns with a target and fires a laser in place of the plain shot when the count
 * reaches CountRule. The lease holds the current laser, which goes back to the pool before a new
 * one is made.
 */
#include "abilities/skills/kinds/SkillLaser.h"

#include "abilities/fields/MagicFieldManager.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/lane/VirusGo.h"
#include "battle/screens/views/FighterView.h"

namespace {

// In world units.
constexpr float kSweepLength = 1.5f;

}  // namespace

void SkillLaser::RefreshData() {
    damageLaser = WholeParam(kLaserDamage);
    lifetime = Param(kSweepSeconds);
}

void SkillLaser::RunOnNormal(DiceGo& die) {
    if (!die.enermy) return;
    // The first laser follows 10 plain turns. The reset and the increment below then leave the
    // count at 1, so 9 plain turns lie between later lasers.
    if (normalCount == CountRule) {
        FireLaser(die);
        normalCount = 0;
    } else {
        Shot(die);
    }
    ++normalCount;
}

void SkillLaser::FireLaser(DiceGo& die) {
    RecycleLaserGo();
    const Vec2 target = die.enermy->node.WorldPosition();
    goLaser = MagicFieldManager::instance->CreateMagicFieldGoLaser(
        Host(), die.diceEnum, target, lifetime, DicePosition(), Host().view->BackPathFromPos(target, kSweepLength));
    goLaser->Bind<MagicFieldLaser>(damageLaser, die.attackCrtPr);
}

void SkillLaser::RecycleLaserGo() {
    goLaser.ReturnToPool();
}

void SkillLaser::DeInit() {
    RecycleLaserGo();
    normalCount = 0;
}
