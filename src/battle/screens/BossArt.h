#pragma once

#include "app/resources/TPAtlasManager.h"
#include "battle/lane/MonsterMoudule.h"

// The pictures by which the screens announce a boss.
namespace BossArt {

inline Sprite Icon(MonsterEnum boss) {
    return TPAtlasManager::GetSprite("VirusAtlas", "icon_" + MonsterMoudule::TypeData(boss).imgName);
}

inline Sprite Portrait(MonsterEnum boss) {
    return TPAtlasManager::GetSprite("VirusAtlas", MonsterMoudule::TypeData(boss).imgName + "_head");
}

}  // namespace BossArt
