#pragma once

#include <string_view>

#include "lobby/dialogs/BaseDialog.h"

class Button;
class Task;
class TaskDialogDailyGiftGroup;
class TaskDialogTaskGroup;

// The day's two login gifts, its two tasks, and the task of the week.
class TaskDialog : public BaseDialog {
public:
    static constexpr std::string_view kTypeName = "TaskDialog";
    static constexpr int kLayer = 1;

    Ref<Button> closeBtn;
    Ref<TaskDialogDailyGiftGroup> dailyGiftGroup;
    Ref<TaskDialogTaskGroup> dailyTaskGroup, weekTaskGroup;

    void OnTaskDailyFresh();
    void OnTaskWeekFresh();
    void OnTaskProgress(Task& task);

    void OnStarted() override;
    void OnDestroyed() override;
};
