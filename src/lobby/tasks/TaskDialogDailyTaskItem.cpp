/*
 * Adds two ways to swap a daily task for a new one: a free reroll and a number of rerolls for
 * watching an ad. Both end in Reroll, which counts the use, replaces the task, saves and sends an
 * event. The counts belong to the player's day and not to one card, so the cards listen to those
 * events and redraw their buttons from the shared record.
 */
#include "lobby/tasks/TaskDialogDailyTaskItem.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "app/tasks/TaskModule.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "framework/events/EventManager.h"
#include "lobby/gifts/RewardAd.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"

namespace {

// Counts the reroll in `rerollsToday`. The card may have gone while an ad played.
void Reroll(const std::shared_ptr<Task>& old, uint8_t& rerollsToday, EventID event, TaskDialogTaskItem* card) {
    TaskInfo& info = PlayerData::taskInfo();
    // So may the day, and the task with it.
    if (std::ranges::find(info.dailyTasks, old) == info.dailyTasks.end()) return;

    // Counted before the event goes out, because SetFreshBtn and SetVideoPanel read the count when
    // they hear it.
    ++rerollsToday;
    const auto fresh = TaskModule::Instance().FreshDailyTask(*old);
    // Do not use `old` after this: RerollForFree passes the card's own task pointer by reference,
    // and SetTask may replace it.
    if (card) card->SetTask(fresh);
    info.Save();
    EventManager::InvokeEvent(event);
}

}  // namespace

void TaskDialogDailyTaskItem::OnStarted() {
    TaskDialogTaskItem::OnStarted();
    ButtonExtension::AddClick(*refreshBtn, {this, &TaskDialogDailyTaskItem::RerollForFree});
    ButtonExtension::AddClick(*videoBtn, {this, &TaskDialogDailyTaskItem::RerollForAd});
    // Using the free reroll on one card thus hides the button on the others as well.
    EventManager::AddEvent(EventID::ON_TASK_HAND_FRESH, this, &TaskDialogDailyTaskItem::SetFreshBtn);
    EventManager::AddEvent(EventID::ON_TASK_VIDEO_FRESH, this, &TaskDialogDailyTaskItem::SetVideoPanel);
}

void TaskDialogDailyTaskItem::OnDestroyed() {
    EventManager::RemoveEvent(EventID::ON_TASK_HAND_FRESH, this, &TaskDialogDailyTaskItem::SetFreshBtn);
    EventManager::RemoveEvent(EventID::ON_TASK_VIDEO_FRESH, this, &TaskDialogDailyTaskItem::SetVideoPanel);
}

void TaskDialogDailyTaskItem::SetTask(std::shared_ptr<Task> newTask) {
    TaskDialogTaskItem::SetTask(std::move(newTask));
    SetFreshBtn();
    SetVideoPanel();
}

void TaskDialogDailyTaskItem::FreshProgress() {
    TaskDialogTaskItem::FreshProgress();
    const bool isComplete = task->IsTaskComplete();
    barImg->sprite = TPAtlasManager::GetSprite("TaskAtlas", isComplete ? "frm65" : "frm64");
    bg->sprite = TPAtlasManager::GetSprite("TaskAtlas", isComplete ? "frm62" : "frm61");
}

void TaskDialogDailyTaskItem::OnRewardClaim(Task& claimed) {
    TaskDialogTaskItem::OnRewardClaim(claimed);
    // A claimed task can no longer be rerolled for free, so its button has to go.
    SetFreshBtn();
}

void TaskDialogDailyTaskItem::SetFreshBtn() {
    // SetFreshBtn may be called by an event before the card has a task, hence the first test.
    refreshBtn->node.SetActive(task && !task->isClaimRewards &&
                               PlayerData::taskInfo().todayHandFreshDailyTaskTimes == 0);
}

void TaskDialogDailyTaskItem::SetVideoPanel() {
    const int used = PlayerData::taskInfo().todayVideoFreshDailyTaskTimes;
    // The panel goes once the day's ad rerolls are used up. The text counts those used, not those
    // left: after the first one it begins its count with 1.
    moreTaskGo->SetActive(used < kAdRerollsADay);
    moreTaskText->SetText(fmt::format("{} ({}/{})", MultiLanguageUtil::Get(TextId::NewTask), used, kAdRerollsADay));
}

void TaskDialogDailyTaskItem::RerollForFree() {
    // A reference into the player's record, so the increment in Reroll counts there.
    uint8_t& rerollsToday = PlayerData::taskInfo().todayHandFreshDailyTaskTimes;
    if (rerollsToday > 0) return;
    // Logged before the reroll, while `task` is still the one given up.
    AnalyticsUtil::LogForPlayer("DailyTaskRefresh", {{"task_id", task->cell.id}});
    Reroll(task, rerollsToday, EventID::ON_TASK_HAND_FRESH, this);
}

void TaskDialogDailyTaskItem::RerollForAd() {
    if (PlayerData::taskInfo().todayVideoFreshDailyTaskTimes >= kAdRerollsADay) return;
    // Holds its own pointer to the task, so Reroll can look for that same task when the ad ends,
    // even if the card shows another by then. The card is held as a Ref, which Reroll tests before
    // using it.
    const auto onReward = [old = task, card = Ref<TaskDialogTaskItem>(this)] {
        // The count is fetched anew when the reward comes, not kept as a reference while the ad
        // plays.
        Reroll(old, PlayerData::taskInfo().todayVideoFreshDailyTaskTimes, EventID::ON_TASK_VIDEO_FRESH, card);
    };
    const auto notify = std::make_shared<RewardADNotify>();
    // Bound to no owner, so that the reroll the player watched an ad for still happens if the card
    // is gone.
    notify->onAdReward.Add({kUnowned, onReward});
    ShowRewardAd(notify, ADAnalyticsID::RefreshTask);
}
