/*
 * Puts a list of tasks on a fixed set of cards and counts down to the next list. Fresh fills the
 * cards and starts the countdown, a routine that rewrites the text and at its end starts its
 * successor. The countdown's end does not refill the cards: that takes another call of Fresh.
 */
#include "lobby/tasks/TaskDialogTaskGroup.h"

#include <chrono>

#include "app/language/MultiLanguageUtil.h"
#include "app/network/NetTimeUtil.h"
#include "app/records/PlayerData.h"
#include "engine/core/Time.h"
#include "engine/draw/Text.h"
#include "engine/scene/Node.h"
#include "lobby/tasks/TaskDialogTaskItem.h"

namespace {

// The countdown ends only after the tasks have been replaced.
constexpr std::chrono::seconds kFreshMargin{30};
constexpr double kCountdownTickSeconds = 60;

}  // namespace

void TaskDialogTaskGroup::Fresh() {
    const TaskList& tasks = Tasks();
    for (size_t i = 0; i < items.size(); ++i) {
        // Cards without a task are hidden, and tasks beyond the last card are not shown.
        items[i]->node.SetActive(i < tasks.size());
        if (i < tasks.size()) items[i]->SetTask(tasks[i]);
    }
    ShowNextFresh();
}

void TaskDialogTaskGroup::OnTaskProgress(const Task& task) {
    for (const auto& item : items) {
        if (item->Shows(task)) item->FreshProgress();
    }
}

void TaskDialogTaskGroup::ShowNextFresh() {
    countdown.Stop();
    countdown = StartRoutine(CountDown());
}

Routine TaskDialogTaskGroup::CountDown() {
    const DateTime start = NetTimeUtil::Now();
    const DateTime end = NextFreshAfter(start) + kFreshMargin;
    const double realStart = Time::Real();
    // The present is the starting time plus the real seconds since, not a fresh reading of the
    // clock.
    for (DateTime now = start; now < end; now = start.AddSeconds(Time::Real() - realStart)) {
        nextFreshTimeText->SetText(Describe(end - now));
        const double nextTick = Time::Real() + kCountdownTickSeconds;
        while (Time::Real() < nextTick) co_await kNextFrame;
    }
    co_await kNextFrame;
    ShowNextFresh();
}

std::string TaskDialogTaskGroup::Describe(DateTime::Duration left) const {
    // The seconds are dropped: 2 h 30 min 30 s gives 2 and 30.
    const std::chrono::hh_mm_ss time(left);
    return MultiLanguageUtil::Format(TextId::HoursAndMinutes, time.hours().count(), time.minutes().count());
}

const TaskList& TaskDialogDailyTaskGroup::Tasks() const {
    return PlayerData::taskInfo().dailyTasks;
}

const TaskList& TaskDialogWeekTaskGroup::Tasks() const {
    return PlayerData::taskInfo().weekTasks;
}

DateTime TaskDialogWeekTaskGroup::NextFreshAfter(DateTime now) const {
    // Days since Monday run from 0 to 6, so Wednesday goes back 2 days and on 7, and Monday itself
    // gives the Monday after.
    return now.Date() - (now.DayOfWeek() - std::chrono::Monday) + std::chrono::weeks(1);
}

std::string TaskDialogWeekTaskGroup::Describe(DateTime::Duration left) const {
    constexpr std::chrono::days kDay{1};
    if (left < kDay) return TaskDialogTaskGroup::Describe(left);
    return MultiLanguageUtil::Format(TextId::DaysAndHours, left / kDay, left % kDay / std::chrono::hours(1));
}
