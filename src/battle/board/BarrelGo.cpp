/*
 * Spreads a die's shots over the muzzles of a pooled pip pattern. InitPools has to run before Show
 * can take a pattern out, and both get the pool's name from NameOf.
 */
#include "battle/board/BarrelGo.h"

#include <fmt/core.h>

#include "app/config/GameConfig.h"
#include "battle/board/Muzzle.h"
#include "engine/core/Console.h"
#include "framework/pools/PoolHelper.h"

std::string BarrelGo::NameOf(int pips) {
    return fmt::format("Barrel{}", pips);
}

void BarrelGo::InitPools() {
    for (int pips = 1; pips <= GameConfig::MAX_MERGE_LV; ++pips) PoolHelper::InitPool<BarrelGo>(NameOf(pips), kFolder);
}

BarrelGo& BarrelGo::Show(Node& parent, DiceEnum kind, int pips) {
    auto& barrel = PoolHelper::Pop<BarrelGo>(NameOf(pips));
    barrel.node.SetParent(parent);
    barrel.SetDicenEnum(kind, pips);
    barrel.node.SetLocalPosition({}).SetScale(1).SetRotation(0).SetActive(true);
    return barrel;
}

const std::vector<Ref<Muzzle>>& BarrelGo::Muzzles() {
    // Gathered on first use and kept, so Fire need not search the children for each shot.
    if (muzzles.empty()) std::ranges::copy(node.GetAllInChildren<Muzzle>(), std::back_inserter(muzzles));
    return muzzles;
}

void BarrelGo::Fire(BulletGo& bullet) {
    if (Muzzles().empty()) return Console::Error("[BarrelGo] is empty");
    // The counter only grows and the remainder picks the muzzle: with 3 muzzles, counts 0 to 4
    // fire muzzles 0, 1, 2, 0, 1.
    muzzles[firedMuzzleId++ % muzzles.size()]->Shot(bullet);
}
