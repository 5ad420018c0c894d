#pragma once

#include <memory>
#include <string_view>

#include "app/tasks/Task.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class TaskDialogGiftImgGroup;
class Text;

// The card of a task: what to do, how far the player is, and the reward, which a tap claims once the task is complete.
class TaskDialogTaskItem : public Component {
public:
    // The bar is a bead at the first step, and this much longer at the last.
    static constexpr float kBarStub = 70, kBarTravel = 530;

    Ref<Button> button;
    Ref<TaskDialogGiftImgGroup> giftImg;
    Ref<Text> infoText, progressText;
    Ref<Image> barImg, flashMaskImg;
    Ref<Node> claimedMaskGo;

    virtual void SetTask(std::shared_ptr<Task> newTask);
    bool Shows(const Task& other) const { return task.get() == &other; }
    virtual void FreshProgress();

    void OnClick();
    // Whether a tap on the reward should preview it. When it could be claimed, this claims it instead.
    bool CheckUsePreview();
    void ClaimReward();
    // `claimed` is the task that was tapped: by the time its chest is opened, the card may show another.
    virtual void OnRewardClaim(Task& claimed);
    void ShowFlashMaskImg();
    void HideFlashMaskImg();

    void OnStarted() override;

protected:
    explicit TaskDialogTaskItem(std::string_view claimEvent) : claimEvent(claimEvent) {}

    std::shared_ptr<Task> task;

private:
    // What the analytics call a claim.
    std::string_view claimEvent;
};

class TaskDialogWeekTaskItem : public TaskDialogTaskItem {
public:
    TaskDialogWeekTaskItem() : TaskDialogTaskItem("WeeklyTaskClaim") {}
};
