#pragma once

#include "lobby/tasks/TaskDialogTaskItem.h"

// A daily task's card. The player may swap the task for another: once a day for free, and three times for an ad.
class TaskDialogDailyTaskItem : public TaskDialogTaskItem {
public:
    static constexpr int kAdRerollsADay = 3;

    Ref<Image> bg;
    Ref<Button> refreshBtn, videoBtn;
    Ref<Node> moreTaskGo;
    Ref<Text> moreTaskText;

    TaskDialogDailyTaskItem() : TaskDialogTaskItem("DailyTaskClaim") {}

    void SetTask(std::shared_ptr<Task> newTask) override;
    void FreshProgress() override;
    void OnRewardClaim(Task& claimed) override;
    void SetFreshBtn();
    void SetVideoPanel();

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void RerollForFree();
    void RerollForAd();
};
