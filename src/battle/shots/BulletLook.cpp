/*
 * Looks up the sprite and colour of a kind's shots, loading them on first use and handing out the
 * same entry afterwards.
 */
#include "battle/shots/BulletLook.h"

#include <array>

#include <fmt/core.h>

#include "app/dice/DiceColor.h"
#include "app/dice/DiceSpriteName.h"
#include "app/resources/TPAtlasManager.h"
#include "engine/core/Lasting.h"

const BulletLook& BulletLook::Of(DiceEnum kind) {
    BulletLook& look = Lasting<std::array<BulletLook, kDiceKindCount>>().at(static_cast<size_t>(kind));
    // An empty sprite marks an entry that has not been filled yet.
    if (!look.sprite) {
        look.sprite =
            TPAtlasManager::GetSprite("HeroAtlas", fmt::format("{}_bullet", DiceSpriteName::GetSpriteName(kind)));
        look.color = DiceColorOf(kind);
    }
    return look;
}
