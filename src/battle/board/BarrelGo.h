#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/enums/DiceEnum.h"
#include "framework/pools/MonoRecycleItem.h"

class BulletGo;
class Muzzle;

// The pattern of pips on a die's face. The pips are its muzzles, and fire in turn.
class BarrelGo : public MonoRecycleItem {
public:
    static constexpr std::string_view kTypeName = "BarrelGo";
    static constexpr std::string_view kFolder = "PoolPrototype/Barrel";

    // The template and the pool of the pattern with that many pips.
    static std::string NameOf(int pips);
    // Sets up the pools "Barrel1" to "Barrel7".
    static void InitPools();
    // Takes the pattern of that many pips from its pool and shows it under `parent`, the face of a die of that kind.
    static BarrelGo& Show(Node& parent, DiceEnum kind, int pips);

    const std::vector<Ref<Muzzle>>& Muzzles();
    // All kinds wear the same white pips, so this changes nothing.
    void SetDicenEnum(DiceEnum /*kind*/, int /*mergeLv*/) {}
    void Fire(BulletGo& bullet);

private:
    std::vector<Ref<Muzzle>> muzzles;
    size_t firedMuzzleId = 0;
};
