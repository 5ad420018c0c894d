/*
 * Runs the turn of the day as a ring: fetch the network time, compare it with lastLoginTime, begin
 * a new day if the date differs, wait for midnight, fetch again. lastLoginTime serves both the
 * comparison and the wait, so it is updated between them.
 */
#include "app/records/TimeInfo.h"

#include "app/network/NetTimeUtil.h"
#include "app/records/PlayerData.h"
#include "app/shop/ShopModule.h"
#include "app/tasks/TaskModule.h"
#include "app/timers/TimerManager.h"
#include "framework/events/EventManager.h"
#include "framework/text/DateUtil.h"

namespace {

constexpr std::string_view kNextDayTimer = "StartWaitNextDay";

void BeginNewDay(bool isNewWeek) {
    if (isNewWeek) TaskModule::Instance().OnWeekRefresh();
    PlayerData::counterInfo().OnDayRefresh();
    PlayerData::userInfo().SetPVETimes(GameConfig::PVE_TIMES_MAX);
    EventManager::InvokeEvent(EventID::ON_DAY_REFRESH);
    TaskModule::Instance().OnDayRefresh();
    ShopModule::Instance().OnDayRefresh();
}

}  // namespace

void TimeInfo::StartFetchNetTime() {
    NetTimeUtil::FetchNetTime({kUnowned, [this] { FreshLoginTime(); }}, true);
}

void TimeInfo::FreshLoginTime() {
    const DateTime now = NetTimeUtil::Now();
    if (firstLoginTime == DateTime()) firstLoginTime = now;

    // Day and week are both compared with the previous login, so lastLoginTime is overwritten only
    // afterwards.
    const bool isNewDay = !DateUtil::IsSameDay(lastLoginTime, now);
    if (isNewDay) BeginNewDay(!DateUtil::IsSameWeek(lastLoginTime, now));
    lastLoginTime = now;
    // The new tasks and offers are stored by now. Were the date not, a killed game would hand the day out twice.
    if (isNewDay) PlayerData::SaveAll();
    StartWaitNextDay();
}

void TimeInfo::StartWaitNextDay() {
    // At 22:00 on the day of the last login this gives 7200 seconds. Once that midnight has passed
    // it is zero or less, and the time is fetched at once.
    const double delay = lastLoginTime.Date().AddDays(1).SecondsSince(NetTimeUtil::Now());
    if (delay <= 0) return StartFetchNetTime();
    TimerManager::Start(kNextDayTimer, {kUnowned, [this] { StartFetchNetTime(); }}, delay);
}
