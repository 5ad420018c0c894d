/*
 * Offers factory methods for the kinds of field, and a sweep that recycles them. A call returns a
 * field that is already placed, active and initialised, but has no controller yet. The caller has
 * to bind one before the flight ends, because OnSetup tells the controller just once, and for a
 * field made at its target that comes with the next tween update.
 */
#pragma once

#include <string_view>
#include <vector>

#include "abilities/fields/kinds/AssassinField.h"
#include "abilities/fields/kinds/AtomicField.h"
#include "abilities/fields/kinds/HolySwordField.h"
#include "abilities/fields/kinds/InfectField.h"
#include "abilities/fields/kinds/LandMineField.h"
#include "abilities/fields/kinds/LaserField.h"
#include "abilities/fields/kinds/NuclearField.h"
#include "abilities/fields/kinds/ObstacleFields.h"
#include "abilities/fields/kinds/RollWoodField.h"
#include "abilities/fields/kinds/StarFields.h"
#include "abilities/fields/kinds/ThornField.h"

// The battle screen's maker of fields. It has two layers for them, one on the ground and one in the air, and sweeps
// both when the battle ends. Positions are in world units. The caller binds a controller in the same frame.
class MagicFieldManager : public Component {
public:
    static constexpr std::string_view kTemplateFolder = "PoolPrototype/MagicField";

    // Set by OnCreated, so it is not to be used before a manager exists; a later manager takes the
    // place of an earlier one.
    static inline Ref<MagicFieldManager> instance;

    // Takes the infect, thorn and sand swamp fields.
    Ref<Node> containerLow;
    // Takes the other kinds. Both containers must be set before a field is made or swept.
    Ref<Node> containerHigh;

    void OnCreated() override { instance = this; }

    MagicFieldGoInfect& CreateMagicFieldGoInfect(Fighter& host, DiceEnum diceEnum, Vec2 targetPosInWorld,
                                                 float lifeTime);
    MagicFieldGoThorn& CreateMagicFieldGoThorn(Fighter& host, DiceEnum diceEnum, Vec2 targetPosInWorld,
                                               Vec2 fromPosInWorld, float lifetime);
    MagicFieldGoSandSwamp& CreateMagicFieldGoSandSwamp(Fighter& host, DiceEnum diceEnum, Vec2 targetPosInWorld,
                                                       Vec2 fromPosInWorld, float lifetime);
    MagicFieldGoLaser& CreateMagicFieldGoLaser(Fighter& host, DiceEnum diceEnum, Vec2 targetPosInWorld, float lifetime,
                                               Vec2 fromPosInWorld, std::vector<Vec2> path);
    MagicFieldGoLandMine& CreateMagicFieldGoLandMine(Fighter& host, DiceEnum diceEnum, Vec2 targetPosInWorld,
                                                     Vec2 fromPosInWorld, float lifetime, bool isSpecial);
    // Unlike the others, this one takes its starting point first.
    MagicFieldGoNuclear& CreateMagicFieldGoNuclear(Fighter& host, DiceEnum diceEnum, Vec2 fromPosInWorld,
                                                   Vec2 targetPosInWorld, float lifetime);
    MagicFieldGoShield& CreateMagicFieldGoShield(Fighter& host, DiceEnum diceEnum, int dir, Vec2 targetPosInWorld,
                                                 Vec2 fromPosInWorld, float lifetime);
    // The sword's own sequence ends the field 2 seconds after it is made, so a longer `lifetime`
    // has no effect, and a shorter one ends it earlier.
    MagicFieldGoHolySword& CreateMagicFieldGoHolySword(Fighter& host, DiceEnum diceEnum, Vec2 targetPosInWorld,
                                                       float lifetime);
    MagicFieldGoStarSuper& CreateMagicFieldGoStarSuper(Fighter& host, DiceEnum diceEnum, Vec2 targetPosInWorld,
                                                       float lifetime);
    MagicFieldGoStar& CreateMagicFieldGoStar(Fighter& host, DiceEnum diceEnum, Vec2 targetPosInWorld, float lifetime);
    // `num` is the number of atoms, and `rotateSpd` the seconds of one full turn, so a larger
    // value turns them more slowly.
    MagicFieldGoAtomic& CreateMagicFieldGoAtomic(Fighter& host, DiceEnum diceEnum, Vec2 targetPosInWorld,
                                                 float lifetime, int num, float rotateSpd);
    // `lifetime` runs while the assassin is still on his way; if it ends first, his effect is
    // taken back with the field.
    MagicFieldGoAssassin& CreateMagicFieldGoAssassin(Fighter& host, DiceEnum diceEnum, float lifetime,
                                                     Vec2 fromPosInWorld, DiceStation& diceStation);
    MagicFieldGoRollWood& CreateMagicFieldGoRollWood(Fighter& host, DiceEnum diceEnum, float lifetime,
                                                     Vec2 fromPosInWorld);

    // Goes through the children of both containers, the last first.
    void RecycleAllMagicGos();
};
