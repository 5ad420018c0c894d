/*
 * Drives the timers frame by frame with a fixed frame time and compares what they wrote with an
 * expected trace. Each action adds a letter and each frame a dot, so one string shows both the
 * order of calls and the frame of each.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "app/config/Global.h"
#include "app/timers/TimerManager.h"

namespace {

class TimerManagerTest : public testing::Test, public Object {
protected:
    Action<> Write(char letter) {
        return {this, [this, letter] { trace += letter; }};
    }
    // What the timers write, with a dot at the end of each frame.
    std::string Run(int frames, float secondsEach = 0.5f) {
        Global::deltaTime = secondsEach;
        for (int i = 0; i < frames; ++i) {
            TimerManager::OnUpdate();
            trace += '.';
        }
        // Empties the trace, so the next run starts from nothing.
        return std::exchange(trace, {});
    }

    std::string trace;
};

TEST_F(TimerManagerTest, ACountedTimerStartsFiresAndCompletes) {
    TimerManager::Start("key", Write('f'), 2, 1, 3, Write('C'), Write('S'));
    // At half a second a frame, the delay of 2 ends in the fourth frame. The other two fires
    // follow every second frame, and the last one completes the timer.
    EXPECT_EQ(Run(9), "...Sf..f..fC..");
    EXPECT_EQ(TimerManager::GetTimer("key"), nullptr);
}

TEST_F(TimerManagerTest, ACountedTimerCarriesTheOverrunAndAnEndlessOneDropsIt) {
    TimerManager::Start("key", Write('c'), 0.75, 0.75f, 100);
    const std::string counted = Run(60);
    TimerManager::Start("key", Write('e'), 0.75, 0.75f, TimerManager::kEndless);
    const std::string endless = Run(60);
    // Sixty frames last 30 seconds. Carrying the overrun gives 30 / 0.75 = 40 fires; dropping it
    // stretches each interval to two whole frames, so 30.
    EXPECT_NEAR(std::ranges::count(counted, 'c'), 40, 1);
    EXPECT_EQ(std::ranges::count(endless, 'e'), 30);
}

TEST_F(TimerManagerTest, KeyedTimersFireInKeyOrderBeforeAnonymousOnes) {
    TimerManager::Start(Write('x'));
    TimerManager::Start("b", Write('b'));
    TimerManager::Start("a", Write('a'));
    EXPECT_EQ(Run(2), "abx..");
}

TEST_F(TimerManagerTest, OnlyStartMulitCompletesTheTimerThatItReplaces) {
    TimerManager::Start("key", Write('a'), 1, 0, 1, Write('A'));
    TimerManager::Start("key", Write('b'), 1, 0, 1, Write('B'));
    TimerManager::StartMulit("key", Write('c'), 1, 0, 1, Write('C'));
    TimerManager::Stop("key");
    // `Start` drops 'a' without a word, `StartMulit` completes 'b' at once, and `Stop` removes 'c'
    // silently.
    EXPECT_EQ(Run(3), "B...");
}

TEST_F(TimerManagerTest, ATimerRestartedByItsOwnActionHasThatFireCountedAgainstIt) {
    TimerManager::Start("key", {this, [this] { TimerManager::Start("key", Write('n'), 1, 0, 1, Write('N')); }});
    // The new timer has a count of 1, which the running fire uses up, so it completes in the same
    // frame and 'n' is never written.
    EXPECT_EQ(Run(4), "N....");
}

TEST_F(TimerManagerTest, ADayLongWaitEndsOnTime) {
    constexpr int kFramesOfADay = 24 * 3600 * 60;
    TimerManager::Start("key", Write('!'), 24 * 3600);
    // The position of '!' is the number of frames before it. Near 86400 a float can step only by
    // 1/128 second, so adding up frames of 1/60 in one would drift far beyond the two allowed.
    EXPECT_NEAR(Run(kFramesOfADay + 60, 1.0f / 60).find('!'), kFramesOfADay, 2);
}

}  // namespace
