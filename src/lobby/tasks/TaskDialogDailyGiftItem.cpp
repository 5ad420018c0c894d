/*
 * Shows one login gift and claims it on a tap. Whether it is claimed is not kept here but read
 * from the player's record through ClaimedFlag, with the slot choosing the flag. A claim runs from
 * OnClick through Gifts::Grant to OnRewardClaim.
 */
#include "lobby/tasks/TaskDialogDailyGiftItem.h"

#include "app/records/PlayerData.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "framework/events/EventManager.h"
#include "lobby/gifts/ClaimLook.h"
#include "lobby/gifts/Gifts.h"
#include "lobby/widgets/ButtonExtension.h"

void TaskDialogDailyGiftItem::OnStarted() {
    ButtonExtension::AddClick(*button, {this, &TaskDialogDailyGiftItem::OnClick});
}

void TaskDialogDailyGiftItem::SetGifg(const GiftBean& gift, int slot) {
    giftBean = gift;
    // Must be set before IsClaimed is asked below, because ClaimedFlag picks the flag by it.
    index = slot;
    giftImg->sprite = Gifts::PictureOf(gift);
    if (gift.GiftType == GiftEnum::Box) {
        giftImg->node.SetAnchoredPosition({0, 14}).SetSize({120, 120});
    } else {
        giftImg->node.SetAnchoredPosition({0, 16.2f}).SetSize({80, 80});
    }
    countText->SetText(Gifts::CountOf(gift));
    claimedMask->SetActive(IsClaimed());
    IsClaimed() ? HideFlashMaskImg() : ShowFlashMaskImg();
}

bool& TaskDialogDailyGiftItem::ClaimedFlag() const {
    // Throws std::bad_optional_access when no gifts are issued. TaskDialogDailyGiftGroup::Fresh
    // fills the items only when there are some.
    DailyLoginReward& reward = PlayerData::taskInfo().dailyLoginReward.value();
    return index == 0 ? reward.isClaimed1 : reward.isClaimed2;
}

void TaskDialogDailyGiftItem::OnClick() {
    if (!IsClaimed()) ClaimReward();
}

void TaskDialogDailyGiftItem::ClaimReward() {
    // A chest that is opened after midnight must not use up the new day's gift.
    const auto onGranted = [this, day = PlayerData::taskInfo().dailyTaskTimes] {
        if (day == PlayerData::taskInfo().dailyTaskTimes) OnRewardClaim();
    };
    Gifts::Grant({&giftBean, 1}, Gifts::kTasks, giftImg->node, {this, onGranted});
}

void TaskDialogDailyGiftItem::OnRewardClaim() {
    // The flag must be set before the event goes out, because TaskButton counts the unclaimed
    // gifts again when it hears it.
    ClaimedFlag() = true;
    claimedMask->SetActive(true);
    EventManager::InvokeEvent(EventID::ON_TASK_REWARD_CLAIM);
    HideFlashMaskImg();
}

void TaskDialogDailyGiftItem::ShowFlashMaskImg() {
    ClaimLook::StartFlash(*flashMaskImg, node, {.alpha = 0.3f, .scale = 1.03f});
}

void TaskDialogDailyGiftItem::HideFlashMaskImg() {
    ClaimLook::StopFlash(*flashMaskImg, node);
}
