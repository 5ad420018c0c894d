/*
 * Fills a task's card and lets a tap claim its reward. SetTask stores the task and draws
 * everything, while FreshProgress redraws just what progress changes. Taps on the card and on the
 * reward's picture both claim through ClaimReward, and OnRewardClaim marks the task once Gifts
 * calls back. SetTask must come first, since the other steps read the task.
 */
#include "lobby/tasks/TaskDialogTaskItem.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "framework/events/EventManager.h"
#include "lobby/gifts/ClaimLook.h"
#include "lobby/gifts/Gifts.h"
#include "lobby/tasks/TaskDialogGiftImgGroup.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"

void TaskDialogTaskItem::OnStarted() {
    ButtonExtension::AddClick(*button, {this, &TaskDialogTaskItem::OnClick});
}

void TaskDialogTaskItem::SetTask(std::shared_ptr<Task> newTask) {
    task = std::move(newTask);
    const auto& gifts = task->GiftBeans();
    giftImg->SetGift(gifts, {this, [this](bool& usePreview) { usePreview = CheckUsePreview(); }});

    // Gold with diamonds is the wider reward, and leaves the words less room.
    infoText->SetText(task->GetDescription());
    if (gifts.size() < 2) {
        infoText->node.SetAnchoredPosition({-90.1f, -73.8f}).SetSize({376.7f, 85.3f});
    } else {
        // 32.3 narrower and 16.2 further left: about a centred pivot, the left edge stays near
        // -278.5 and the right one moves in.
        infoText->node.SetAnchoredPosition({-106.3f, -73.8f}).SetSize({344.4f, 85.3f});
    }
    claimedMaskGo->SetActive(task->isClaimRewards);
    FreshProgress();
}

void TaskDialogTaskItem::FreshProgress() {
    const int needed = task->cell.taskNeedTimes;
    const int done = std::min(task->currentTimes, needed);
    progressText->SetText(fmt::format("{}/{}", done, needed));

    Node& bar = barImg->node;
    bar.SetActive(done > 0);
    if (done > 0) {
        // Step 1 of 4 gives 530 / 4 + 70 = 202.5, and the last step 600. A positive `done` means
        // that `needed` is positive too, so this never divides by zero.
        bar.SetSize({static_cast<float>(done) * kBarTravel / static_cast<float>(needed) + kBarStub, bar.Size().y});
    }
    task->IsClaimable() ? ShowFlashMaskImg() : HideFlashMaskImg();
}

void TaskDialogTaskItem::OnClick() {
    if (task->IsClaimable()) ClaimReward();
}

bool TaskDialogTaskItem::CheckUsePreview() {
    // Claims first if it can; a complete or claimed task then gives no preview.
    OnClick();
    return !task->isClaimRewards && !task->IsTaskComplete();
}

void TaskDialogTaskItem::ClaimReward() {
    // The callback holds its own pointer to the task, which keeps it alive if SetTask swaps the
    // card's meanwhile.
    Gifts::Grant(task->GiftBeans(), Gifts::kTasks, giftImg->node,
                 {this, [this, claimed = task] { OnRewardClaim(*claimed); }});
}

void TaskDialogTaskItem::OnRewardClaim(Task& claimed) {
    claimed.isClaimRewards = true;
    // The mask follows the task now on the card, which need not be `claimed`.
    claimedMaskGo->SetActive(task->isClaimRewards);
    FreshProgress();
    EventManager::InvokeEvent(EventID::ON_TASK_REWARD_CLAIM);
    AnalyticsUtil::LogForPlayer(claimEvent, {{"task_id", claimed.cell.id}});
}

void TaskDialogTaskItem::ShowFlashMaskImg() {
    ClaimLook::StartFlash(*flashMaskImg, node, {.alpha = 0.3f, .scale = 1.01f});
}

void TaskDialogTaskItem::HideFlashMaskImg() {
    ClaimLook::StopFlash(*flashMaskImg, node);
}
