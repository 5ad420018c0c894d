#pragma once

#include "app/enums/MonsterEnum.h"

// Draws the boss of a round. Which bosses can come depends on the level of the weaker player.
namespace PVPModule {

int PlayerLvForRandomBoss();
MonsterEnum RandomBossId();

}  // namespace PVPModule
