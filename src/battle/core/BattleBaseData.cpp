/*
 * Blanks a battle's record, and names it by joining the upper side's config_id and the lower
 * side's playerId with a hyphen.
 */
#include "battle/core/BattleBaseData.h"

#include <fmt/core.h>

#include "battle/fighters/FighterBaseData.h"

void BattleBaseData::Init() {
    controller = nullptr;
    battleId.clear();
    playTime = 0;
}

void BattleBaseData::DeInit() {
    // The qualified call bypasses an override of Init.
    BattleBaseData::Init();
}

void BattleBaseData::RefreshBattleId() {
    battleId = fmt::format("{}-{}", UpFighter().config_id, DownFighter().playerId);
}
