#include "TableRules.h"

#include <algorithm>

#include "TableSet.h"
#include "app/config/beans/GameConfigBean.h"

namespace {

void CheckGameConfig(TableSet& tables) {
    const auto config = tables.Read<GameConfigBean>();
    config.Require(config.size() == 1, "there must be exactly one row");
    for (const GameConfigBean& row : config) {
        config.Require(row, std::ranges::all_of(row.roundTimeInterval, [](float seconds) { return seconds > 1; }),
                       "a round must last more than 1 s");
        config.Require(row, std::ranges::all_of(row.hpBaseTimeInterval, [](float seconds) { return seconds > 0; }),
                       "hpBaseTimeInterval must be above 0");
        config.Require(row, row.hpBase > 0, "hpBase must be above 0");
        config.Require(row, row.bulletMoveSpeed > 0 && row.magicFieldMoveSpeed > 0, "speeds must be above 0");
    }
}

}  // namespace

void CheckTables(TableSet& tables) {
    CheckGameConfig(tables);
}
