/*
 * Works out which of the player's current tasks a reported deed counts for. Fresh copies the daily
 * and weekly tasks from the player's record and sets up an empty store of answers for each task
 * type among them. Find fills those stores deed by deed, so Fresh must run again once the record's
 * tasks change.
 */
#include "app/tasks/TaskSearch.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/records/PlayerData.h"

namespace {

bool CountsIn(TaskBattleType wanted, TaskBattleType battle) {
    if (wanted == TaskBattleType::None || wanted == battle) return true;
    // A task for PVP_PVE accepts a deed from either kind of battle, but not one reported with
    // None.
    return wanted == TaskBattleType::PVP_PVE && (battle == TaskBattleType::PVP || battle == TaskBattleType::PVE);
}

bool Counts(const TaskCellBean& cell, const TaskSearch::SearchCell& deed) {
    return cell.taskType == deed.taskType && CountsIn(cell.taskBattleType, deed.battleType) &&
           (cell.taskItemId == TaskCellBean::kAnyItem || cell.taskItemId == deed.taskItemId);
}

}  // namespace

void TaskSearch::Fresh() {
    const TaskInfo& info = PlayerData::taskInfo();
    allTasks = info.dailyTasks;
    allTasks.insert(allTasks.end(), info.weekTasks.begin(), info.weekTasks.end());

    cacheDic.clear();
    for (const auto& task : allTasks) cacheDic.try_emplace(task->cell.taskType);
}

std::shared_ptr<const TaskList> TaskSearch::Find(const SearchCell& deed) {
    const auto answers = cacheDic.find(deed.taskType);
    if (answers == cacheDic.end()) return nullptr;

    const auto [answer, isNew] = answers->second.try_emplace(deed);
    if (isNew) {
        TaskList tasks;
        std::ranges::copy_if(allTasks, std::back_inserter(tasks),
                             [&](const auto& task) { return Counts(task->cell, deed); });
        // An empty result stays stored as null, so a deed that no task counts is not searched for
        // twice.
        if (!tasks.empty()) answer->second = std::make_shared<const TaskList>(std::move(tasks));
    }
    return answer->second;
}
