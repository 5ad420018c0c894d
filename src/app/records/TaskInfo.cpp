/*
 * Turns the player's daily and weekly tasks into the cloud form and back. On the way out a task
 * shrinks to its ids, count and claim flag; on the way in those ids are looked up in the task
 * tables and a new Task is built. The restore changes both lists slot by slot, and CheckValue
 * drops the entries that cannot be used. TaskModule hears of a restore last, once the lists and
 * counters are in place.
 */
#include "app/records/TaskInfo.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include <fmt/core.h>

#include "app/config/ConfigHelper.h"
#include "app/records/RecordCheck.h"
#include "app/tasks/TaskModule.h"
#include "engine/core/Console.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace {

using TaskEntry = TaskInfo::TaskProgress::Task;

// FindTaskCell searches in this order, so the first table that holds an id wins; CovertProgress
// unloads the same tables.
constexpr std::array kTaskTables = {TaskCellBean::kDaily, TaskCellBean::kWeek, TaskCellBean::kFirstDaily,
                                    TaskCellBean::kFirstWeek};

std::vector<TaskEntry> EntriesOf(const TaskList& tasks) {
    std::vector<TaskEntry> entries;
    for (const auto& task : tasks) {
        TaskEntry entry{.cellid = task->cell.id, .ct = task->currentTimes, .isClaim = task->isClaimRewards};
        for (const GiftBean& gift : task->GiftBeans()) entry.giftIds.push_back(gift.ID);
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Gives a pointer to a table row, not a copy, so it must be used before the tables are unloaded.
const TaskCellBean* FindTaskCell(int id) {
    for (const std::string_view table : kTaskTables) {
        const auto rows = ConfigHelper::GetConfig<TaskCellBean>(table);
        const auto found = std::ranges::find(rows, id, &TaskCellBean::id);
        if (found != rows.end()) return &*found;
    }
    return nullptr;
}

// Null when the tables lack the task, or all of its rewards.
std::shared_ptr<Task> TaskOf(const TaskEntry& entry) {
    const TaskCellBean* cell = FindTaskCell(entry.cellid);
    std::vector<GiftBean> gifts = Task::GiftsWithIds(entry.giftIds);
    if (!cell || gifts.empty()) return nullptr;

    auto task = std::make_shared<Task>(*cell);
    task->currentTimes = entry.ct;
    task->isClaimRewards = entry.isClaim;
    task->ResetGiftBeans(std::move(gifts));
    return task;
}

// Entry i replaces slot i, and entries past the end are appended. An entry that gives no task
// leaves its slot as it was and appends nothing: with one current task and three entries, the
// second of them unknown, the third lands in slot 1.
void RestoreTasks(TaskList& tasks, const std::vector<TaskEntry>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto task = TaskOf(entries[i]);
        if (task) (i < tasks.size() ? tasks[i] : tasks.emplace_back()) = task;
    }
}

}  // namespace

void TaskInfo::OnDayRefresh() {
    todayHandFreshDailyTaskTimes = 0;
    todayVideoFreshDailyTaskTimes = 0;
    dailyTaskTimes = AddSaturated(dailyTaskTimes, 1);
}

void TaskInfo::OnWeekRefresh() {
    weekTaskTimes = AddSaturated(weekTaskTimes, 1);
}

TaskInfo::TaskProgress TaskInfo::GetTaskProgress() {
    return {.dts = EntriesOf(dailyTasks),
            .wts = EntriesOf(weekTasks),
            .dlr = dailyLoginReward,
            .thfdtt = todayHandFreshDailyTaskTimes,
            .tvfdtt = todayVideoFreshDailyTaskTimes,
            .dtt = dailyTaskTimes,
            .wtt = weekTaskTimes};
}

void TaskInfo::CovertProgress(const TaskProgress& progress) {
    // A copy with either list empty is ignored as a whole, counters and login gifts included.
    if (progress.dts.empty() || progress.wts.empty()) return;
    try {
        RestoreTasks(dailyTasks, progress.dts);
        RestoreTasks(weekTasks, progress.wts);
        // This waits for both restores, which look their tasks up in these tables.
        for (const std::string_view table : kTaskTables) ConfigHelper::UnloadConfig<TaskCellBean>(table);

        dailyLoginReward = progress.dlr;
        todayHandFreshDailyTaskTimes = progress.thfdtt;
        todayVideoFreshDailyTaskTimes = progress.tvfdtt;
        dailyTaskTimes = progress.dtt;
        weekTaskTimes = progress.wtt;
        TaskModule::Instance().OnTaskProgressCovert();
    } catch (const std::exception& error) {
        Console::Error(fmt::format("[TaskInfo][CovertProgress][Error]: {}", error.what()));
    }
}

// The stored form can hold a gap in a list, which nothing else expects; and a task of a kind, or with a reward, that
// this version does not know could not be shown.
void TaskInfo::CheckValue() {
    // Gaps go first because the checks below dereference each task. They are not noted in the
    // record check.
    std::erase(dailyTasks, nullptr);
    std::erase(weekTasks, nullptr);

    const auto isKnown = [](const std::shared_ptr<Task>& task) {
        const auto isKnownGift = [](const GiftBean& gift) { return IsEnumerator(gift.GiftType); };
        return IsEnumerator(task->cell.taskType) && IsEnumerator(task->cell.taskBattleType) &&
               std::ranges::all_of(task->DrawnGiftBeans(), isKnownGift);
    };
    RecordCheck check(PrefsKey());
    for (TaskList* tasks : {&dailyTasks, &weekTasks}) {
        // The tasks are noted before the erase, while their id and type can still be read.
        for (const auto& task : *tasks) {
            check.Holds(isKnown(task), "a task that this version does not know: {} of type {}", task->cell.id,
                        ToInt(task->cell.taskType));
        }
        std::erase_if(*tasks, [&](const auto& task) { return !isKnown(task); });
    }
    ReportMended(check);
}
