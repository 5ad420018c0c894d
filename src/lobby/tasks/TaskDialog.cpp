/*
 * Passes task events on to the three groups that draw the dialog. A new day redraws the gifts and
 * the daily tasks, a new week only the weekly task.
 */
#include "lobby/tasks/TaskDialog.h"

#include "framework/events/EventManager.h"
#include "lobby/tasks/TaskDialogDailyGiftGroup.h"
#include "lobby/tasks/TaskDialogTaskGroup.h"
#include "lobby/widgets/ButtonExtension.h"

void TaskDialog::OnStarted() {
    ButtonExtension::AddClick(*closeBtn, {this, &Dialog::Close});
    // The events only tell of later changes, so the groups are filled once by hand.
    OnTaskDailyFresh();
    OnTaskWeekFresh();
    EventManager::AddEvent(EventID::ON_TASK_PROCESS, this, &TaskDialog::OnTaskProgress);
    EventManager::AddEvent(EventID::ON_TASK_DAY_FRESH, this, &TaskDialog::OnTaskDailyFresh);
    EventManager::AddEvent(EventID::ON_TASK_WEEK_FRESH, this, &TaskDialog::OnTaskWeekFresh);
}

void TaskDialog::OnDestroyed() {
    EventManager::RemoveEvent(EventID::ON_TASK_PROCESS, this, &TaskDialog::OnTaskProgress);
    EventManager::RemoveEvent(EventID::ON_TASK_DAY_FRESH, this, &TaskDialog::OnTaskDailyFresh);
    EventManager::RemoveEvent(EventID::ON_TASK_WEEK_FRESH, this, &TaskDialog::OnTaskWeekFresh);
    // The base class has its own cleanup, which this override would otherwise skip.
    BaseDialog::OnDestroyed();
}

void TaskDialog::OnTaskDailyFresh() {
    dailyGiftGroup->Fresh();
    dailyTaskGroup->Fresh();
}

void TaskDialog::OnTaskWeekFresh() {
    weekTaskGroup->Fresh();
}

// The task is not sorted by kind here; both groups are told of it.
void TaskDialog::OnTaskProgress(Task& task) {
    dailyTaskGroup->OnTaskProgress(task);
    weekTaskGroup->OnTaskProgress(task);
}
