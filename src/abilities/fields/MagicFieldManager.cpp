/*
 * Takes fields from their pools, puts them in one of two containers and starts them. The Create
 * methods pick the field type, the container and the starting point, and leave the rest to
 * CreatMagicFieldGo, which passes the remaining arguments to that type's Init. Where the start is
 * also the target, the base flight has no length. RecycleAllMagicGos sends the fields that are
 * left in the containers back to their pools.
 */
#include "abilities/fields/MagicFieldManager.h"

#include <ranges>

namespace {

// `arguments` are those of T's Init.
template <class T>
T& CreatMagicFieldGo(Node& parentSrc, Vec2 worldPos, auto&&... arguments) {
    T& field = PoolHelper::InitPool<T>(MagicFieldManager::kTemplateFolder).Pop();
    // The parent comes first, so that the scale and the world position are set under the container
    // that the field will stay in.
    field.node.SetParent(parentSrc);
    field.node.SetScale(1).SetWorldPosition(worldPos).SetActive(true);
    // Runs last, because MagicFieldGo::Init measures the flight from where the node stands: if the
    // node were placed later, the flight time would be reckoned from its old spot. Forwarding
    // keeps the host a reference, so no fighter is copied on the way.
    field.Init(std::forward<decltype(arguments)>(arguments)...);
    return field;
}

}  // namespace

MagicFieldGoInfect& MagicFieldManager::CreateMagicFieldGoInfect(Fighter& host, DiceEnum diceEnum, Vec2 targetPosInWorld,
                                                                float lifeTime) {
    return CreatMagicFieldGo<MagicFieldGoInfect>(*containerLow, targetPosInWorld, host, diceEnum, targetPosInWorld,
                                                 lifeTime);
}

MagicFieldGoThorn& MagicFieldManager::CreateMagicFieldGoThorn(Fighter& host, DiceEnum diceEnum, Vec2 targetPosInWorld,
                                                              Vec2 fromPosInWorld, float lifetime) {
    // The start only places the node. Init gets the target alone, and reads the start back from
    // the node.
    return CreatMagicFieldGo<MagicFieldGoThorn>(*containerLow, fromPosInWorld, host, diceEnum, targetPosInWorld,
                                                lifetime);
}

MagicFieldGoSandSwamp& MagicFieldManager::CreateMagicFieldGoSandSwamp(Fighter& host, DiceEnum diceEnum,
                                                                      Vec2 targetPosInWorld, Vec2 fromPosInWorld,
                                                                      float lifetime) {
    return CreatMagicFieldGo<MagicFieldGoSandSwamp>(*containerLow, fromPosInWorld, host, diceEnum, targetPosInWorld,
                                                    lifetime);
}

MagicFieldGoLaser& MagicFieldManager::CreateMagicFieldGoLaser(Fighter& host, DiceEnum diceEnum, Vec2 targetPosInWorld,
                                                              float lifetime, Vec2 fromPosInWorld,
                                                              std::vector<Vec2> path) {
    // The node is placed at the target, so the start and the path reach the field only as
    // arguments of Init. `path` is moved, and is not to be read here afterwards.
    return CreatMagicFieldGo<MagicFieldGoLaser>(*containerHigh, targetPosInWorld, host, diceEnum, targetPosInWorld,
                                                lifetime, fromPosInWorld, std::move(path));
}

MagicFieldGoLandMine& MagicFieldManager::CreateMagicFieldGoLandMine(Fighter& host, DiceEnum diceEnum,
                                                                    Vec2 targetPosInWorld, Vec2 fromPosInWorld,
                                                                    float lifetime, bool isSpecial) {
    // `isSpecial` goes on to Init alone, and has no part in the choice of the type or the
    // container.
    return CreatMagicFieldGo<MagicFieldGoLandMine>(*containerHigh, fromPosInWorld, host, diceEnum, targetPosInWorld,
                                                   lifetime, isSpecial);
}

MagicFieldGoNuclear& MagicFieldManager::CreateMagicFieldGoNuclear(Fighter& host, DiceEnum diceEnum, Vec2 fromPosInWorld,
                                                                  Vec2 targetPosInWorld, float lifetime) {
    // The parameters come as start, then target, but Init still gets the target right after
    // `diceEnum`.
    return CreatMagicFieldGo<MagicFieldGoNuclear>(*containerHigh, fromPosInWorld, host, diceEnum, targetPosInWorld,
                                                  lifetime);
}

MagicFieldGoShield& MagicFieldManager::CreateMagicFieldGoShield(Fighter& host, DiceEnum diceEnum, int dir,
                                                                Vec2 targetPosInWorld, Vec2 fromPosInWorld,
                                                                float lifetime) {
    // Here `dir` stands between the die and the target in Init's arguments, as it does in this
    // method's own.
    return CreatMagicFieldGo<MagicFieldGoShield>(*containerHigh, fromPosInWorld, host, diceEnum, dir, targetPosInWorld,
                                                 lifetime);
}

MagicFieldGoHolySword& MagicFieldManager::CreateMagicFieldGoHolySword(Fighter& host, DiceEnum diceEnum,
                                                                      Vec2 targetPosInWorld, float lifetime) {
    // Placed at the target: the fall is a movement of the blade inside the field, not of the field
    // itself.
    return CreatMagicFieldGo<MagicFieldGoHolySword>(*containerHigh, targetPosInWorld, host, diceEnum, targetPosInWorld,
                                                    lifetime);
}

MagicFieldGoStarSuper& MagicFieldManager::CreateMagicFieldGoStarSuper(Fighter& host, DiceEnum diceEnum,
                                                                      Vec2 targetPosInWorld, float lifetime) {
    return CreatMagicFieldGo<MagicFieldGoStarSuper>(*containerHigh, targetPosInWorld, host, diceEnum, targetPosInWorld,
                                                    lifetime);
}

MagicFieldGoStar& MagicFieldManager::CreateMagicFieldGoStar(Fighter& host, DiceEnum diceEnum, Vec2 targetPosInWorld,
                                                            float lifetime) {
    return CreatMagicFieldGo<MagicFieldGoStar>(*containerHigh, targetPosInWorld, host, diceEnum, targetPosInWorld,
                                               lifetime);
}

MagicFieldGoAtomic& MagicFieldManager::CreateMagicFieldGoAtomic(Fighter& host, DiceEnum diceEnum, Vec2 targetPosInWorld,
                                                                float lifetime, int num, float rotateSpd) {
    return CreatMagicFieldGo<MagicFieldGoAtomic>(*containerHigh, targetPosInWorld, host, diceEnum, targetPosInWorld,
                                                 lifetime, num, rotateSpd);
}

MagicFieldGoAssassin& MagicFieldManager::CreateMagicFieldGoAssassin(Fighter& host, DiceEnum diceEnum, float lifetime,
                                                                    Vec2 fromPosInWorld, DiceStation& diceStation) {
    // The start is given as the target too, so the field itself stays where it is; its effect
    // makes the way to the station.
    return CreatMagicFieldGo<MagicFieldGoAssassin>(*containerHigh, fromPosInWorld, host, diceEnum, fromPosInWorld,
                                                   lifetime, diceStation);
}

MagicFieldGoRollWood& MagicFieldManager::CreateMagicFieldGoRollWood(Fighter& host, DiceEnum diceEnum, float lifetime,
                                                                    Vec2 fromPosInWorld) {
    // Start and target are one here as well, so Init is told of no other destination.
    return CreatMagicFieldGo<MagicFieldGoRollWood>(*containerHigh, fromPosInWorld, host, diceEnum, fromPosInWorld,
                                                   lifetime);
}

void MagicFieldManager::RecycleAllMagicGos() {
    for (const Node* container : {containerLow.Get(), containerHigh.Get()}) {
        // A copy of the list, since a field that returns to its pool may leave the container
        // during the walk.
        const std::vector<Node*> children = container->Children();
        for (const Node* child : children | std::views::reverse) {
            if (auto* field = child->Get<MagicFieldGo>()) field->ReturnToPool();
        }
    }
}
