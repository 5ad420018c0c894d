#include "lobby/tasks/TaskDialogDailyGiftGroup.h"

#include "app/records/PlayerData.h"
#include "engine/scene/Node.h"
#include "lobby/gifts/Gifts.h"
#include "lobby/tasks/TaskDialogDailyGiftItem.h"

void TaskDialogDailyGiftGroup::Fresh() {
    // The first gifts are issued a moment after the button appears.
    const auto& reward = PlayerData::taskInfo().dailyLoginReward;
    for (const auto& item : items) item->node.SetActive(reward.has_value());
    if (!reward) return;
    items[0]->SetGifg(Gifts::WithId(reward->giftID1), 0);
    items[1]->SetGifg(Gifts::WithId(reward->giftID2), 1);
}
