/*
 * Turns the day and the week with a shifted clock and checks that each turn is issued once.
 * RolloverTest keeps one session running past the end of a Sunday and compares the events in their
 * order. The launch test starts the game again and again on one data folder and reads the counters
 * instead, which shows that a turn already issued is remembered.
 */
#include <gmock/gmock.h>

#include "app/serialize/SerializeUtil.h"
#include "engine/storage/Preferences.h"
#include "playtest/driver/GameSession.h"
#include "support/EventLog.h"
#include "support/RecordsTest.h"
#include "support/RunApart.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A veteran who logs in ten seconds before the end of a Sunday, and so has tasks and offers.
class RolloverTest : public testing::Test {
protected:
    using enum EventID;

    static constexpr double kDaySeconds = 24 * 3600;

    RolloverTest() {
        // The shift is the distance from now to the wanted moment, so the real date does not
        // matter. The last Take drops the events of this first login.
        session.ShiftClock(DateTime(2027, 1, 10, 23, 59, 50).SecondsSince(DateTime::Now()));
        MakeVeteran();
        time.StartFetchNetTime();
        session.Wait(1);
        events.Take();
    }

    // Declared first because members are built in this order, and the records and the event log
    // need a running session.
    GameSession session{{.start = TimerDriver::Start}};
    TimeInfo& time = PlayerData::timeInfo();
    EventLog events{ON_TASK_WEEK_FRESH, PVE_TIMES_CHANGED, ON_DAY_REFRESH, ON_TASK_DAY_FRESH, ON_DAILYSHOP_FRESH};
};

}  // namespace

TEST_F(RolloverTest, MondayBringsANewWeekAndANewDayOnce) {
    // With no tries left, the refill to 5 becomes visible. The Take below drops what these two
    // changes raise themselves.
    PlayerData::userInfo().SetPVETimes(0);
    PlayerData::counterInfo().todaySignined = true;
    events.Take();
    // One second went by in the constructor, so this ends at 23:59:59, still on Sunday. The 30
    // seconds that follow cross midnight, and the second fetch of the time must not issue the day
    // again.
    session.Wait(8);
    EXPECT_THAT(events.Take(), IsEmpty());

    session.Wait(30);
    time.StartFetchNetTime();
    session.Wait(5);
    EXPECT_THAT(events.Take(), ElementsAre(ON_TASK_WEEK_FRESH, PVE_TIMES_CHANGED, ON_DAY_REFRESH, ON_TASK_DAY_FRESH,
                                           ON_DAILYSHOP_FRESH));
    EXPECT_EQ(PlayerData::userInfo().PVETimes(), 5);
    EXPECT_FALSE(PlayerData::counterInfo().todaySignined);
    EXPECT_EQ(PlayerData::counterInfo().loginDays, 2);
    EXPECT_EQ(time.firstLoginTime.Day(), 10);
    // A game killed now would not turn the day over again.
    EXPECT_EQ(SerializeUtil::DeserializeString<TimeInfo>(Preferences::GetString("PDI_TimeInfo")).lastLoginTime.Day(),
              11);
}

TEST_F(RolloverTest, ADayThatPassedInTheBackgroundIsFoundOnReturnEvenOffline) {
    // Crosses into Monday and drops its events. The day away then ends on Tuesday, so no new week
    // is expected.
    session.Wait(15);
    events.Take();

    session.SetNetwork(false);
    session.Away(kDaySeconds);
    time.StartWaitNextDay();
    session.Wait(5);
    EXPECT_THAT(events.Take(), ElementsAre(PVE_TIMES_CHANGED, ON_DAY_REFRESH, ON_TASK_DAY_FRESH, ON_DAILYSHOP_FRESH));
}

TEST(LaunchRolloverTest, TheGameTurnsEachDayOnceAtMidnightAtALaunchOrOnReturn) {
    const TemporaryFolder folder;
    const auto launchAt = [&](DateTime when, const std::function<void(GameSession&)>& play) {
        RunApart([&] {
            GameSession session({.dataFolder = folder.Path()});
            // Comes before the launch, which compares the clock with the saved day.
            session.ShiftClock(when.SecondsSince(DateTime::Now()));
            MakeVeteran();
            session.Launch();
            play(session);
        });
    };
    const auto expectIssued = [](int days, int weeks) {
        EXPECT_EQ(PlayerData::counterInfo().loginDays, days);
        EXPECT_EQ(PlayerData::taskInfo().dailyTaskTimes, days);
        EXPECT_EQ(PlayerData::taskInfo().weekTaskTimes, weeks);
    };

    // Midnight brings day 2 and, as it is a Monday, week 2. The launch at nine that morning adds
    // nothing.
    launchAt(DateTime(2027, 1, 10, 23, 59, 50), [&](GameSession& session) {
        expectIssued(1, 1);
        session.Wait(15);
        expectIssued(2, 2);
    });
    launchAt(DateTime(2027, 1, 11, 9, 0), [&](GameSession&) { expectIssued(2, 2); });
    launchAt(DateTime(2027, 1, 12, 9, 0), [&](GameSession& session) {
        expectIssued(3, 2);
        // From Tuesday 9:00 to Wednesday 5:00: one midnight, so one more day in the same week.
        session.Away(20 * 3600);
        session.Wait(1);
        expectIssued(4, 2);
    });
}
