/*
 * Sets the daily and weekly tasks and carries the player's deeds to them. A refresh picks new
 * tasks, first from a fixed plan and later by a draw for the player's level, stores them in
 * PlayerData and rebuilds the search. OnTaskProcess finds the matching tasks through that search
 * and advances them, so the search must be rebuilt whenever a task list changes. A task that
 * becomes complete is reported once, and that report is itself progress for tasks that count
 * finished ones.
 */
#include "app/tasks/TaskModule.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "app/config/ConfigHelper.h"
#include "app/config/beans/DailyLoginAwardsBean.h"
#include "app/records/PlayerData.h"
#include "app/tasks/LevelGroup.h"
#include "battle/core/BattleModule.h"
#include "engine/core/Console.h"
#include "engine/core/Math.h"
#include "framework/collections/ListExtension.h"
#include "framework/core/Log.h"
#include "framework/events/EventManager.h"
#include "lobby/guide/GuideStep.h"
#include "services/server/UserProgressTools.h"

namespace {

constexpr int kDailySlots = 2;

int PlanLength(std::string_view plan) {
    const int rows = ConfigHelper::GetConfigCount<TaskCellBean>(plan);
    // Just the count is needed here, so the table is not kept loaded.
    ConfigHelper::UnloadConfig<TaskCellBean>(plan);
    return rows;
}

std::shared_ptr<Task> NewTask(const TaskCellBean* cell) {
    if (cell) return std::make_shared<Task>(*cell);
    Console::Error("TaskCellBean is null");
    throw std::invalid_argument("TaskCell");
}

std::shared_ptr<Task> PlannedTask(std::string_view plan, int row) {
    return NewTask(ConfigHelper::GetConfig<TaskCellBean>(row, plan));
}

const TaskCellBean* CellInSlot(const TaskList& tasks, int slot) {
    // Null when the slot has no task yet, in which case DrawTask has nothing to avoid.
    return slot < std::ssize(tasks) ? &tasks[slot]->cell : nullptr;
}

// A task for the player's level. It is the previous one again only when there is no other.
std::shared_ptr<Task> DrawTask(std::string_view table, std::optional<int> difficulty, const TaskCellBean* previous) {
    // LevelGroup returns its own list, so erasing from it leaves the table as it is.
    std::vector<TaskCellBean> rows = LevelGroup(&TaskCellBean::playerLv, PlayerData::userInfo().playerLv, table);
    std::erase_if(rows, [&](const TaskCellBean& row) {
        // An empty difficulty accepts every row, as for the weekly task. Take rows 4 and 5 of
        // difficulty 1 and row 6 of difficulty 2: with difficulty 1 and previous task 4, row 5
        // remains.
        return (difficulty && row.taskdiff != difficulty) || (previous && row.id == previous->id);
    });
    // With no row left, the previous task is set again with its count at zero. If there is no
    // previous one either, NewTask throws.
    return rows.empty() ? NewTask(previous) : std::make_shared<Task>(GetRandomItem(rows));
}

}  // namespace

TaskModule::TaskModule()
    : firstDailyPlan(PlanLength(TaskCellBean::kFirstDaily) / kDailySlots),
      firstWeekPlan(PlanLength(TaskCellBean::kFirstWeek)) {
    search.Fresh();
    EventManager::AddEvent(EventID::ON_TASK_UNLOCK, this, &TaskModule::OnTaskUnlock);
}

// Not in the constructor, because whoever hears of a completed task may ask for the module.
void TaskModule::OnInit() {
    CheckFacebookTaskProgress();
}

void TaskModule::OnTaskProcess(TaskType taskType, TaskBattleType battleType, std::optional<int> taskItemId, int times) {
    try {
        const auto tasks = search.Find({taskType, battleType, taskItemId});
        if (!tasks) return;
        for (const auto& task : *tasks) Advance(*task, times);
        UserProgressTools::SaveProgress(false);
    } catch (const std::exception& error) {
        // An error here is logged and goes no further, so a failure in the tasks does not
        // interrupt whatever reported the deed.
        Log::E(error);
    }
}

void TaskModule::Advance(Task& task, int times) {
    const bool wasComplete = task.IsTaskComplete();
    if (task.cell.taskType == TaskType::PveWave) {
        const int wavesCleared = times - 1;
        // For waves, times is the wave reached and not an increment, and the best result counts.
        // With a target of 10 and 4 so far, reaching wave 8 gives 7, a later battle that ends at
        // wave 3 leaves it at 7, and wave 15 gives 10.
        task.currentTimes = std::max(task.currentTimes, std::min(wavesCleared, task.cell.taskNeedTimes));
    } else {
        // The count goes on past the target, so it must not wrap round to a negative number and
        // make a finished task unfinished.
        task.currentTimes = AddSaturated(task.currentTimes, times);
    }
    EventManager::InvokeEvent<Task&>(EventID::ON_TASK_PROCESS, task);
    // Comparing with the state before the change reports the completion once, although later deeds
    // still raise the count.
    if (!wasComplete && task.IsTaskComplete()) OnTaskComplete();
}

void TaskModule::OnTaskComplete() {
    // This leads back into Advance for the tasks that count finished tasks. The chain ends because
    // a task that was already complete is not reported again.
    OnTaskProcess(TaskType::FinishTask);
    EventManager::InvokeEvent(EventID::ON_TASK_COMPLETE);
}

TaskBattleType TaskModule::taskBattleType() {
    const BattleBase* battle = BattleModule::Current();
    // Outside a battle, or before its data is there, the deed counts as done in no kind of battle.
    return battle && battle->data ? GetTaskBattleType(battle->data->GetBattleType()) : TaskBattleType::None;
}

TaskBattleType TaskModule::GetTaskBattleType(std::optional<BattleType> battleType) {
    if (battleType == BattleType::PVP_NORMAL) return TaskBattleType::PVP;
    if (battleType == BattleType::TEAMWORK_NORMAL) return TaskBattleType::PVE;
    if (battleType == BattleType::PRACTICE) return TaskBattleType::Train;
    return TaskBattleType::None;
}

bool TaskModule::IsTaskUnlock() {
    return PlayerData::battleInfo().TotalBattleNum() >= GameConfig::TASK_UNLOCK_AFTER_BATTLE &&
           PlayerData::counterInfo().GuideStepID > GuideStep::kPowerUp;
}

void TaskModule::CheckUnlock() {
    const TaskInfo& info = PlayerData::taskInfo();
    // Once both lists are filled this stays silent, so it can be called again and again.
    if (IsTaskUnlock() && (info.dailyTasks.empty() || info.weekTasks.empty())) {
        EventManager::InvokeEvent(EventID::ON_TASK_UNLOCK);
    }
}

void TaskModule::OnTaskUnlock() {
    // Each list is checked by itself, so filling a missing one does not replace tasks that are
    // under way in the other.
    if (PlayerData::taskInfo().weekTasks.empty()) OnWeekRefresh();
    if (PlayerData::taskInfo().dailyTasks.empty()) OnDayRefresh();
}

void TaskModule::OnDayRefresh() {
    if (!IsTaskUnlock()) return;
    RefreshDailyLoginReward();

    TaskInfo& info = PlayerData::taskInfo();
    // The pick reads dailyTaskTimes and the outgoing tasks, so it has to come before the list is
    // replaced and before info's own OnDayRefresh.
    info.dailyTasks = PickDailyTasks();
    info.OnDayRefresh();
    info.Save();
    OnTasksChanged();
    EventManager::InvokeEvent(EventID::ON_TASK_DAY_FRESH);
}

void TaskModule::OnWeekRefresh() {
    if (!IsTaskUnlock()) return;

    TaskInfo& info = PlayerData::taskInfo();
    info.weekTasks = {PickWeekTask()};
    info.OnWeekRefresh();
    info.Save();
    OnTasksChanged();
    EventManager::InvokeEvent(EventID::ON_TASK_WEEK_FRESH);
}

TaskList TaskModule::PickDailyTasks() const {
    const TaskInfo& info = PlayerData::taskInfo();
    TaskList tasks;
    for (int slot = 0; slot < kDailySlots; ++slot) {
        // On the plan, a dailyTaskTimes of 2 asks for rows 4 and 5. After the plan, slot 0 draws a
        // task of difficulty 1 and slot 1 one of difficulty 2, each avoiding the task that slot
        // held before.
        tasks.push_back(info.dailyTaskTimes < firstDailyPlan
                            ? PlannedTask(TaskCellBean::kFirstDaily, info.dailyTaskTimes * kDailySlots + slot)
                            : DrawTask(TaskCellBean::kDaily, slot + 1, CellInSlot(info.dailyTasks, slot)));
    }
    return tasks;
}

std::shared_ptr<Task> TaskModule::PickWeekTask() const {
    const TaskInfo& info = PlayerData::taskInfo();
    if (info.weekTaskTimes < firstWeekPlan) return PlannedTask(TaskCellBean::kFirstWeek, info.weekTaskTimes);
    return DrawTask(TaskCellBean::kWeek, {}, CellInSlot(info.weekTasks, 0));
}

void TaskModule::RefreshDailyLoginReward() {
    const auto rows = LevelGroup(&DailyLoginAwardsBean::playerLv, PlayerData::userInfo().playerLv);
    const auto draw = [&rows](int DailyLoginAwardsBean::*gift) {
        // Each gift is drawn by itself among the rows that offer one in that column, so the two
        // may come from different rows. A row with giftID1 = 3 and giftID2 = 0 takes part in the
        // first draw only.
        return GetRandomItem(rows, [gift](const DailyLoginAwardsBean& row) { return row.*gift > 0; }).*gift;
    };
    TaskInfo& info = PlayerData::taskInfo();
    info.dailyLoginReward =
        DailyLoginReward{draw(&DailyLoginAwardsBean::giftID1), draw(&DailyLoginAwardsBean::giftID2)};
    info.Save();
}

std::shared_ptr<Task> TaskModule::FreshDailyTask(const Task& task) {
    TaskList& tasks = PlayerData::taskInfo().dailyTasks;
    // Tasks are compared by address, so the caller must pass the very object in the list. A copy
    // with the same content throws.
    const auto slot = std::ranges::find_if(tasks, [&task](const auto& daily) { return daily.get() == &task; });
    if (slot == tasks.end()) throw std::out_of_range("the task is not one of today's");

    // The new task keeps the difficulty of the old one, so the slot stays as hard as it was.
    const auto fresh = DrawTask(TaskCellBean::kDaily, task.cell.taskdiff, &task.cell);
    // The caller still has the old one in hand.
    DropAtFrameEnd(std::exchange(*slot, fresh));
    OnTasksChanged();
    return fresh;
}

void TaskModule::OnTaskProgressCovert() {
    // The search is rebuilt before the events go out, so a listener that reports progress reaches
    // the current tasks.
    OnTasksChanged();
    for (const EventID event : {EventID::ON_TASK_DAY_FRESH, EventID::ON_TASK_WEEK_FRESH, EventID::ON_TASK_VIDEO_FRESH,
                                EventID::ON_TASK_HAND_FRESH}) {
        EventManager::InvokeEvent(event);
    }
}

void TaskModule::OnTasksChanged() {
    search.Fresh();
    CheckFacebookTaskProgress();
}

// An account can be linked only once, so a task to link it is done as soon as it is set.
void TaskModule::CheckFacebookTaskProgress() {
    if (PlayerData::serverInfo().facebookID.empty()) return;
    // Loops over a list of its own, because OnTaskComplete raises events whose listeners may
    // change the tasks and rebuild the search. The shared pointers also keep each task alive
    // meanwhile.
    for (const auto& task : TaskList(search.AllTasks())) {
        if (task->cell.taskType != TaskType::LinkAccount || task->IsTaskComplete()) continue;
        // The count is set before the completion is reported, so a nested call to this method
        // skips the task instead of reporting it twice.
        task->currentTimes = task->cell.taskNeedTimes;
        OnTaskComplete();
    }
}
