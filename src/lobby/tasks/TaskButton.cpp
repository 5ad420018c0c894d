/*
 * Keeps the task button, its badge and the piece chest beside it in step with the player's tasks.
 * CheckUnLock sets the whole layout at once and CheckRedPoint only the badge; events call them
 * whenever the records behind them change. The moment of unlocking has its own path, OnTaskUnlock,
 * which animates the change and ends in CheckUnLock.
 */
#include "lobby/tasks/TaskButton.h"

#include <algorithm>
#include <array>

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/resources/TPAtlasManager.h"
#include "app/tasks/TaskModule.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventManager.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/MessageBoxDialog.h"
#include "lobby/tasks/TaskDialog.h"
#include "lobby/widgets/ButtonExtension.h"

namespace {

// One table serves both OnStarted and OnDestroyed, so an event added here is also removed again.
constexpr std::array kBadgeEvents = {EventID::ON_TASK_DAY_FRESH, EventID::ON_TASK_COMPLETE,
                                     EventID::ON_TASK_REWARD_CLAIM, EventID::ON_TASK_HAND_FRESH,
                                     EventID::ON_TASK_VIDEO_FRESH};

int CountClaimable(const TaskList& tasks) {
    return static_cast<int>(std::ranges::count_if(tasks, [](const auto& task) { return task->IsClaimable(); }));
}

void AnnounceTasks() {
    constexpr int kNoticeLayer = 2;
    DialogManager::Open<MessageBoxDialog>(kNoticeLayer)->ShowMessage(MultiLanguageUtil::Get(TextId::TasksUnlocked));
}

}  // namespace

void TaskButton::OnStarted() {
    // Must be read before CheckUnLock, which may move the chest away from this place.
    piecesBoxHome = piecesBox->AnchoredPosition();
    ButtonExtension::AddClick(*button, [] { DialogManager::Open<TaskDialog>(TaskDialog::kLayer); });
    EventManager::AddEvent(EventID::ON_TASK_UNLOCK, this, &TaskButton::OnTaskUnlock);
    // A restored account may have unlocked its tasks long ago.
    EventManager::AddEvent(EventID::ON_PROGRESS_COVER, this, &TaskButton::CheckUnLock);
    for (const EventID event : kBadgeEvents) EventManager::AddEvent(event, this, &TaskButton::CheckRedPoint);
    CheckUnLock();
}

// Every subscription of OnStarted is undone here, so that no event reaches a destroyed button.
void TaskButton::OnDestroyed() {
    EventManager::RemoveEvent(EventID::ON_TASK_UNLOCK, this, &TaskButton::OnTaskUnlock);
    EventManager::RemoveEvent(EventID::ON_PROGRESS_COVER, this, &TaskButton::CheckUnLock);
    for (const EventID event : kBadgeEvents) EventManager::RemoveEvent(event, this, &TaskButton::CheckRedPoint);
}

void TaskButton::CheckUnLock() {
    const bool isUnlocked = TaskModule::IsTaskUnlock();
    node.SetActive(isUnlocked);
    // While tasks are locked the chest moves to x 0 and keeps its height.
    piecesBox->SetAnchoredPosition({isUnlocked ? piecesBoxHome.x : 0, piecesBoxHome.y});
    CheckRedPoint();
}

void TaskButton::CheckRedPoint() {
    const TaskInfo& info = PlayerData::taskInfo();
    // The first login gifts may not be issued yet even though tasks are unlocked. The badge then
    // stays as it is.
    if (!TaskModule::IsTaskUnlock() || !info.dailyLoginReward) return;

    // Each unclaimed login gift counts as 1. With both unclaimed, one daily task ready and the
    // weekly one not, the badge shows 1 + 1 + 1 + 0 = 3.
    const int count = !info.dailyLoginReward->isClaimed1 + !info.dailyLoginReward->isClaimed2 +
                      CountClaimable(info.dailyTasks) + CountClaimable(info.weekTasks);
    rewardCountText->SetText(std::to_string(count));
    redPoint->SetActive(count > 0);
    bgImg->sprite = TPAtlasManager::GetSprite("MainUIAtlas", count > 0 ? "frm87" : "frm86");
}

// The chest slides home first to make room, and only then does CheckUnLock show the button.
// CheckUnLock puts the chest where the slide ended, so it does not jump. The notice follows half a
// second later.
void TaskButton::OnTaskUnlock() {
    constexpr float kSlideSeconds = 0.5f, kNoticeDelay = 0.5f;
    Tweens::MakeSequence(*this)
        .Append(Tweens::MoveAnchored(*piecesBox, piecesBoxHome, kSlideSeconds))
        .AppendCallback({this, &TaskButton::CheckUnLock})
        .AppendInterval(kNoticeDelay)
        .AppendCallback(AnnounceTasks);
}
