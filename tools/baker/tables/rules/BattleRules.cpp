/*
 * Checks the tables behind a battle: the general settings, the monsters, the spawn rules, the boss
 * roulette and the waves. Each check takes a table that has just been read and notes broken rules
 * without stopping. The settings come first, because the monsters' hit points are judged with the
 * hpBase found there.
 */
#include "app/config/beans/GameConfigBean.h"
#include "app/config/beans/MonsterDataBean.h"
#include "app/config/beans/MonsterTypeDataBean.h"
#include "app/config/beans/OutMonsterRuleBean.h"
#include "app/config/beans/PVEDeltaBean.h"
#include "app/config/beans/PVPRandomBossBean.h"
#include "baker/tables/rules/Rules.h"

namespace {

bool IsBigBoss(MonsterEnum kind) {
    return std::ranges::count(GameConfig::BOSS, kind) > 0;
}

void CheckGameConfig(const Table<GameConfigBean>& config) {
    config.Require(config.size() == 1, "there must be exactly one row");
    for (const GameConfigBean& row : config) {
        config.Require(row, AreAllAbove(row.roundTimeInterval, 1), "a round must last more than 1 s");
        config.Require(row, AreAllAbove(row.hpBaseTimeInterval, 0), "hpBaseTimeInterval must be above 0");
        config.Require(row, row.hpBase > 0, "hpBase must be above 0");
        config.Require(row, row.hpBaseIncreParam0 >= 0 && AreAllAbove(row.hpBaseIncreParam1, -1),
                       "hit points must not shrink");
        config.Require(row, row.bulletMoveSpeed > 0 && row.magicFieldMoveSpeed > 0, "speeds must be above 0");
    }
}

void CheckMonsters(const Table<MonsterTypeDataBean>& monsters, int hpBase) {
    RequireRowCount(monsters, std::ssize(EnumValues<MonsterEnum>()));
    RequireCounting(monsters, &MonsterTypeDataBean::monsterType, 0);
    for (const MonsterTypeDataBean& row : monsters) {
        monsters.RequireText(row, row.nameIdx);
        monsters.RequireSprite(row, "VirusAtlas", row.imgName);
        monsters.Require(row, row.speed > 0, "speed must be above 0");

        // hpParam0 is either the hit points themselves or a factor on hpBase. With an hpBase of
        // 100, a factor of 0.01 gives 1 and passes, while 0.005 gives 0.5 and is reported. As
        // hpParam1 may not be negative, the base value is taken as the least.
        const bool isGathered = row.hpFormulaType == MonsterTypeDataBean::kHpGathered;
        const float leastHp = isGathered ? row.hpParam0 : row.hpParam0 * hpBase;
        monsters.Require(row, leastHp >= 1 && row.hpParam1 >= 0, "hit points must never come out 0");
        // Only the big bosses need the two further pictures, an icon and a head.
        if (!IsBigBoss(row.monsterType)) continue;
        monsters.RequireSprite(row, "VirusAtlas", "icon_" + row.imgName);
        monsters.RequireSprite(row, "VirusAtlas", row.imgName + "_head");
    }
}

void CheckSpawnRules(const Table<OutMonsterRuleBean>& rules) {
    rules.Require(rules.Find(&OutMonsterRuleBean::monsterType, MonsterEnum::MONSTER_NORMAL),
                  "some rule must send normal viruses");
    for (const OutMonsterRuleBean& row : rules) {
        rules.Require(row, IsEnumerator(row.monsterType) && row.num > 0, "a rule must send a known virus");
    }
}

void CheckRoulette(const Table<PVPRandomBossBean>& levels) {
    RequireRowCount(levels, kPlayerLevelCount);
    RequireCounting(levels, &PVPRandomBossBean::playerLv, 1);
    for (const PVPRandomBossBean& row : levels) {
        // IsBigBoss reads the same GameConfig::BOSS list as the monster check, so a boss allowed
        // here has had its icon and head checked.
        levels.Require(row, std::ranges::all_of(row.bossType, IsBigBoss),
                       "only the five big bosses are on the roulette");
    }
}

void CheckWaves(const Table<PVEDeltaBean>& waves) {
    RequireCounting(waves, &PVEDeltaBean::wave, 1);
    // The deltas add up, so the running sum is what must not fall below 0: from a start of 100,
    // deltas of -60 and -50 give 40 and then -10, and the second row is reported.
    int step = GameConfig::PVE_MONSTER_HP_INCRE_BASE;
    for (const PVEDeltaBean& row : waves) {
        step += row.delta;
        waves.Require(row, step >= 0, "hit points must not shrink");
        // A fast virus has half of them.
        waves.Require(row, row.hpreset == PVEDeltaBean::kNoReset || row.hpreset >= 2,
                      "hpreset must be -1 or at least 2");
    }
    // Repeating a negative delta would sooner or later take the sum below 0, however high it
    // stands at the last row.
    waves.Require(!waves.empty() && waves[waves.size() - 1].delta >= 0,
                  "the last delta repeats and must not be negative");
}

}  // namespace

void CheckBattleTables(TableSet& tables) {
    const auto config = tables.Read<GameConfigBean>();
    CheckGameConfig(config);
    // Without any row, config[0] throws std::out_of_range. CheckGameConfig must run before it, so
    // that the missing row is already noted when TableJobs catches the exception.
    CheckMonsters(tables.Read<MonsterTypeDataBean>(), config[0].hpBase);
    CheckSpawnRules(tables.Read<OutMonsterRuleBean>());
    CheckRoulette(tables.Read<PVPRandomBossBean>());
    CheckWaves(tables.Read<PVEDeltaBean>());
    RequireUniqueIds(tables.Read<MonsterDataBean>(), &MonsterDataBean::ID);
}
