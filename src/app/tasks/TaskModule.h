#pragma once

#include <memory>
#include <optional>

#include "app/enums/BattleType.h"
#include "app/tasks/Task.h"
#include "app/tasks/TaskSearch.h"
#include "framework/core/Singleton.h"

// Sets the player two tasks a day and one a week, and counts their progress. A new player gets a fixed plan first, and
// after that tasks drawn for their level.
class TaskModule : public Singleton<TaskModule> {
public:
    TaskModule();
    void OnInit() override;

    // Everything that a task might count is reported here; this never throws. For PveWave, `times` is the wave reached.
    void OnTaskProcess(TaskType taskType, TaskBattleType battleType = TaskBattleType::None,
                       std::optional<int> taskItemId = {}, int times = 1);
    // What to report as `battleType` from the running battle; None when there is none.
    static TaskBattleType taskBattleType();
    static TaskBattleType GetTaskBattleType(std::optional<BattleType> battleType);

    static bool IsTaskUnlock();
    // Issues the first tasks, if their time has come.
    void CheckUnlock();

    // These do nothing while tasks are locked.
    void OnDayRefresh();
    void OnWeekRefresh();
    // Puts another task in the place of a daily one. The caller counts the reroll and saves.
    std::shared_ptr<Task> FreshDailyTask(const Task& task);
    // The record has been replaced by a cloud copy.
    void OnTaskProgressCovert();

private:
    void OnTaskUnlock();
    void OnTasksChanged();
    void CheckFacebookTaskProgress();
    void Advance(Task& task, int times);
    void OnTaskComplete();
    TaskList PickDailyTasks() const;
    std::shared_ptr<Task> PickWeekTask() const;
    static void RefreshDailyLoginReward();

    // The days and the weeks that the fixed plan lasts.
    int firstDailyPlan;
    int firstWeekPlan;
    TaskSearch search;
};
