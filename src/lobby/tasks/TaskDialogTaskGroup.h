/*
 * Declares a group of task cards whose base class fills them and runs the countdown, while two
 * subclasses choose the list and the moment of change.
 */
#pragma once

#include <vector>

#include "app/tasks/Task.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

class TaskDialogTaskItem;
class Text;

// The tasks of a day or of a week, under a countdown to the next ones.
class TaskDialogTaskGroup : public Component {
public:
    Ref<Text> nextFreshTimeText;
    // Card i shows task i, so the order here is the order of the list.
    std::vector<Ref<TaskDialogTaskItem>> items;

    void Fresh();
    void ShowNextFresh();
    void OnTaskProgress(const Task& task);

protected:
    virtual const TaskList& Tasks() const = 0;
    // Must lie after `now`, as the countdown is measured from one to the other.
    virtual DateTime NextFreshAfter(DateTime now) const = 0;
    virtual std::string Describe(DateTime::Duration left) const;

private:
    Routine CountDown();

    RoutineHandle countdown;
};

class TaskDialogDailyTaskGroup : public TaskDialogTaskGroup {
    const TaskList& Tasks() const override;
    DateTime NextFreshAfter(DateTime now) const override { return now.Date().AddDays(1); }
};

class TaskDialogWeekTaskGroup : public TaskDialogTaskGroup {
    const TaskList& Tasks() const override;
    DateTime NextFreshAfter(DateTime now) const override;
    std::string Describe(DateTime::Duration left) const override;
};
