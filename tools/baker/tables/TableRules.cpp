/*
 * Runs the groups of rules on one shared table set; an exception from one group skips those after
 * it.
 */
#include "baker/tables/TableRules.h"

#include "baker/tables/rules/Rules.h"

void CheckTables(TableSet& tables) {
    CheckDiceTables(tables);
    CheckBattleTables(tables);
    CheckGiftTables(tables);
    CheckChestTables(tables);
    CheckTaskTables(tables);
    CheckShopTables(tables);
    CheckNameBank(tables);
    CheckOpponentTables(tables);
}
