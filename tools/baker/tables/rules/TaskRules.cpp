/*
 * Checks four variants of the task table: whether a task's award exists, whether its item can be
 * met at the lowest level it serves, and whether it counts under its battle type. readChecked
 * applies these common rules and returns the table, so that its caller can add rules on the
 * table's make-up. All four reads share one set of ids, which makes an id unique across the
 * variants. Awards and roulette are read first because readChecked needs them.
 */
#include "app/config/beans/PVPRandomBossBean.h"
#include "app/config/beans/TaskAwardsBean.h"
#include "app/config/beans/TaskCellBean.h"
#include "app/enums/RareEnum.h"
#include "app/enums/TreasureBoxEnum.h"
#include "baker/tables/rules/Rules.h"

namespace {

using Tasks = Table<TaskCellBean>;

constexpr int kEasy = 1;
constexpr int kHard = 2;

// A row serves every level above the group before its own.
int LowestLevelServed(const Tasks& tasks, const TaskCellBean& task) {
    // With groups 5, 10 and 20, a task of group 10 serves from level 6 and one of group 5 from
    // level 1.
    int level = 1;
    for (const TaskCellBean& other : tasks) {
        if (other.playerLv < task.playerLv) level = std::max(level, other.playerLv + 1);
    }
    // Groups 20 and 25 would give 21 for the second; the cap holds the result within the player
    // levels, as CanFindItem turns it into a row position.
    return std::min(level, kPlayerLevelCount);
}

// Whether a player of that level is sure to come across the task's item.
bool CanFindItem(const TaskCellBean& task, int level, const Table<PVPRandomBossBean>& roulette) {
    // taskItemId has no fixed meaning: the type makes it a monster, a die, a rarity or a chest.
    // The monster cast below is therefore read only in the two virus cases.
    const int item = task.taskItemId;
    const auto monster = static_cast<MonsterEnum>(item);
    switch (task.taskType) {
        case TaskType::KillVirus:
            return IsOneOf(monster,
                           {MonsterEnum::MONSTER_NORMAL, MonsterEnum::MONSTER_FAST, MonsterEnum::MONSTER_BOSS_TINY});
        // Roulette rows go by position, with level 1 in row 0.
        case TaskType::KillBossVirus: return std::ranges::count(roulette[level - 1].bossType, monster) > 0;
        case TaskType::BattleTimesWithDice:
        case TaskType::DicePowerUp: return IsStarter(item);
        case TaskType::BattleTimesWithRareDice:
        case TaskType::DiceRarePowerUp:
        case TaskType::GetRareDicePiece:
            // The second piece chest brings a rare die; anything rarer is left to luck.
            return item == ToInt(RareEnum::RARE_NORMAL) || (item == ToInt(RareEnum::RARE_MAGIC) && level > 1);
        case TaskType::OpenBox: return item == ToInt(TreasureBoxEnum::Coordination);
        // The remaining types take no particular item and must say so with kAnyItem; a number
        // outside the enum fails.
        default: return IsEnumerator(task.taskType) && item == TaskCellBean::kAnyItem;
    }
}

// What happens outside battles is reported without a battle type, and only PvP battles are won.
bool CanCountInBattleType(const TaskCellBean& task) {
    using enum TaskType;
    if (task.taskBattleType == TaskBattleType::None) return true;
    if (task.taskType == BattleWinTimes) return task.taskBattleType == TaskBattleType::PVP;
    return !IsOneOf(task.taskType, {PveWave, OpenBox, GetRareDicePiece, GetDicePiece, DiceLvUp, WatchAd,
                                    WatchAdDailyShop, FinishTask, LinkAccount});
}

// A refresh or a reroll must be able to draw another task than the last one.
void RequireAlternatives(const Tasks& tasks, std::initializer_list<int> difficulties) {
    tasks.Require(!tasks.empty(), "there must be a row");
    for (const TaskCellBean& task : tasks) {
        for (const int difficulty : difficulties) {
            const auto isRival = [&](const TaskCellBean& other) {
                return other.playerLv == task.playerLv && other.taskdiff == difficulty;
            };
            // The count includes the task itself. When both difficulties are asked for, a group
            // needs at least four rows, two easy and two hard.
            tasks.Require(std::ranges::count_if(tasks, isRival) >= 2,
                          fmt::format("level group {} needs two tasks of taskdiff {}", task.playerLv, difficulty));
        }
    }
}

void RequirePairs(const Tasks& plan) {
    plan.Require(plan.size() % 2 == 0, "each day needs two rows");
    for (const TaskCellBean& task : plan) {
        // Rows 0 and 1 make the first day and rows 2 and 3 the second, each with its easy task
        // first.
        plan.Require(task, task.taskdiff == (plan.IndexOf(task) % 2 == 0 ? kEasy : kHard),
                     "taskdiff must alternate 1, 2");
    }
}

}  // namespace

void CheckTaskTables(TableSet& tables) {
    const auto awards = tables.Read<TaskAwardsBean>();
    const auto roulette = tables.Read<PVPRandomBossBean>();
    std::set<int> ids;
    const auto readChecked = [&](std::string_view variant) {
        Tasks tasks = tables.Read<TaskCellBean>(variant);
        RequireUniqueIds(tasks, &TaskCellBean::id, ids);
        for (const TaskCellBean& task : tasks) {
            tasks.RequireId(task, task.awardsLevel, awards, &TaskAwardsBean::awardsLevel);
            tasks.Require(task, task.taskNeedTimes > 0, "taskNeedTimes must be above 0");
            tasks.Require(task, CanFindItem(task, LowestLevelServed(tasks, task), roulette),
                          "not every player of this level can meet this taskItemId");
            tasks.Require(task, CanCountInBattleType(task), "this task would never count under its taskBattleType");
        }
        return tasks;
    };

    RequireAlternatives(readChecked(TaskCellBean::kDaily), {kEasy, kHard});
    RequireAlternatives(readChecked(TaskCellBean::kWeek), {kEasy});
    RequirePairs(readChecked(TaskCellBean::kFirstDaily));
    // This variant has no rule on its make-up, so the returned table is dropped.
    readChecked(TaskCellBean::kFirstWeek);
}
