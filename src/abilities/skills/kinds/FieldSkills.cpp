/*
 * Creates magic fields on the fighter's own lane and binds to each the effect that it carries.
 * Thorns, mines and logs come with the die's shots, while swamps and shields come from the timer
 * that ObstacleSkill sets up. The numbers are passed over at creation, so a later refresh changes
 * only the fields still to come.
 */
#include "abilities/skills/kinds/FieldSkills.h"

#include <limits>

#include "abilities/fields/MagicFieldManager.h"
#include "battle/board/DiceGo.h"
#include "battle/fighters/Fighter.h"
#include "battle/screens/views/FighterView.h"
#include "engine/core/Random.h"

namespace {

constexpr float kLogShoveSeconds = 1;

}  // namespace

void SkillThorn::RefreshData() {
    damageThorn = FloorToInt(ParamPerPip(kStingDamage));
    lifetimeThorn = Param(kPatchSeconds);
}

void SkillThorn::RunOnNormal(DiceGo& die) {
    for (int patch = 0; patch < Pips(); ++patch) {
        // Drawn anew for each patch, so three pips give three independent spots, which may
        // overlap.
        const Vec2 target = Host().view->RandomPosOnPath();
        MagicFieldManager::instance
            ->CreateMagicFieldGoThorn(Host(), die.diceEnum, target, DicePosition(), lifetimeThorn)
            .Bind<MagicFieldThorn>(damageThorn, die.attackCrtPr);
    }
}

void SkillLandMine::RefreshData() {
    damageScl = Param(kSpecialShare);
    specialPr = Param(kSpecialChance);
}

void SkillLandMine::RunOnNormal(DiceGo& die) {
    // Drawn once and kept, because the mine that is created and the effect that is bound to it
    // have to agree.
    const bool isSpecial = Random::Value() < specialPr;
    auto& mine = MagicFieldManager::instance->CreateMagicFieldGoLandMine(
        Host(), die.diceEnum, Host().view->RandomPosOnPath(), DicePosition(), MagicFieldGo::kForever, isSpecial);
    // Gives the effect a way to set off the very mine that it is bound to.
    const Action<> onBomb{&mine, &MagicFieldGoLandMine::Bomb};
    if (isSpecial) {
        mine.Bind<MagicFieldLandMine1>(damageScl, BombRadius, die.attackCrtPr, onBomb);
    } else {
        // A Lunar neighbour adds nothing to a mine.
        mine.Bind<MagicFieldLandMine>(die.attack, BombRadius, die.attackCrtPr, onBomb);
    }
}

void SkillRollWood::RefreshData() {
    atk = WholeParam(kLogDamage);
    pr = Param(kLogChance);
}

void SkillRollWood::RunOnNormal(DiceGo& die) {
    const std::vector<Vec2>& path = Host().view->path;
    // The order counts: the plain shot is fired first in any case, and the chance is drawn only if
    // a bullet left. The check for an empty path guards path.back() below.
    if (!Shot(die) || Random::Value() >= pr || path.empty()) return;
    MagicFieldManager::instance
        ->CreateMagicFieldGoRollWood(Host(), DiceEnum::DICE_ROLL_WOOD, std::numeric_limits<float>::max(), path.back())
        .Bind<MagicFieldRollWood>(atk, die.attackCrtPr, kLogShoveSeconds);
}

// Runs on each refresh. A timer that is already going keeps its current wait and takes the new
// interval afterwards, so frequent refreshes do not hold back the next obstacle. The lifetime is
// read from the field when `fire` runs, so the next obstacle already has the new one.
void ObstacleSkill::Schedule(Action<> fire) {
    lifetime = Param(kLifetime);
    Every(Param(kInterval), std::move(fire));
}

void SkillSandSwamp::FireSandSwamp() const {
    const Vec2 target = Host().view->RandomPosOnPath();
    MagicFieldManager::instance->CreateMagicFieldGoSandSwamp(Host(), diceGo->diceEnum, target, DicePosition(), lifetime)
        .Bind<MagicFieldSandSwamp>();
}

void SkillShield::FireShield() const {
    const Vec2 target = Host().view->RandomPosOnPath();
    // Taken from the chosen spot, so the shield must be created at this same target to face the
    // right way.
    const int dir = Host().view->PathDirOfWorldPos(target);
    MagicFieldManager::instance
        ->CreateMagicFieldGoShield(Host(), diceGo->diceEnum, dir, target, DicePosition(), lifetime)
        .Bind<MagicFieldShield>();
}
