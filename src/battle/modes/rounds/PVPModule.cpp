/*
 * Draws a random boss from the table row for the player's level, or for the lower of the two
 * levels in a duel.
 */
#include "battle/modes/rounds/PVPModule.h"

#include <algorithm>

#include "app/config/Global.h"
#include "app/config/beans/PVPRandomBossBean.h"
#include "battle/core/BattleModule.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterModule.h"
#include "framework/collections/ListExtension.h"

int PVPModule::PlayerLvForRandomBoss() {
    const FighterModule& sides = FighterModule::Instance();
    const int ownLevel = sides.downFighter->data->playerLv;
    return BattleModule::Is(BattleType::PRACTICE) ? ownLevel : std::min(ownLevel, sides.upFighter->data->playerLv);
}

MonsterEnum PVPModule::RandomBossId() {
    const auto rows = Global::PVPRandomBossList();
    // Level 1 reads row 0. With 10 rows, level 0 is raised to 1 and level 14 lowered to 10, the
    // last row. The table must have at least one row.
    const int level = std::clamp(PlayerLvForRandomBoss(), 1, static_cast<int>(rows.size()));
    return GetRandomItem(rows[level - 1].bossType);
}
