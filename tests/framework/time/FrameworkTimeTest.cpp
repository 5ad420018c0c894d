/*
 * Advances a test clock and compares what timers, fetched network time and background work do with
 * exact results. Timer callbacks add letters to one trace, so a single string checks both their
 * order and their frame. Transport answers and worker reports wait in queues until the main thread
 * steps.
 */
#include <gmock/gmock.h>

#include "engine/net/Http.h"
#include "engine/net/HttpTransport.h"
#include "framework/time/Loom.h"
#include "framework/time/TimeUtil.h"
#include "framework/time/Timer.h"
#include "support/BackgroundWorkTest.h"

namespace {

using BaseFramework::Timer;
using testing::ElementsAre;
using testing::StartsWith;

class FrameworkTimerTest : public EngineTest {
protected:
    Action<> Write(char letter) {
        return {this, [this, letter] { trace += letter; }};
    }
    // What the timers write in frames of a quarter of a second, with a dot at the end of each.
    std::string Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(0.25);
            engine.Frame();
            trace += '.';
        }
        return std::exchange(trace, {});
    }

    std::string trace;
};

TEST_F(FrameworkTimerTest, ACountedTimerKeepsItsIntervalAndAnEndlessOneIgnoresIt) {
    // The 0.5 s delay ends in frame 2 and 0.75 s is three frames, so f falls in frames 2, 5 and 8,
    // with S before the first and C after the last.
    Timer::Pop().Init(Write('f'), 0.5f, 0.75f, 3, Write('C'), Write('S')).Execute();
    EXPECT_EQ(Run(10), ".Sf...f...fC...");
    Timer::Pop().Delay(0.5f).Loop(-1, 5).Do(Write('e')).Execute();
    EXPECT_EQ(Run(3), ".e.e.");
    Timer::PauseOrResumeAll(true);
    EXPECT_EQ(Run(2), "..");
}

TEST_F(FrameworkTimerTest, ATimerMayReplaceItselfUnderItsKey) {
    const auto replace = [this] { Timer::Pop().Init("key", Write('n'), 0.5f, 0, 1, Write('N')).Execute(); };
    // The replacement is made in frame 1, so its 0.5 s ends in frame 3. The replaced timer never
    // completes, hence no O.
    Timer::Pop().Init("key", {this, replace}, 0, 0, 1, Write('O')).Execute();
    EXPECT_EQ(Run(4), "..nN..");
    EXPECT_EQ(Timer::GetTimer("key"), nullptr);
}

struct TimeSite : HttpTransport {
    void Start(Ticket ticket, const HttpRequest&) override { answers.push_back({ticket, {200, {{"Date", date}}}}); }
    std::vector<Answer> Transfer() override { return std::exchange(answers, {}); }
    bool IsReachable(std::string_view) const override { return true; }

    std::string date;
    std::vector<Answer> answers;
};

using TimeUtilTest = EngineTest;

TEST_F(TimeUtilTest, ABadDateFailsOneFetchAndAGoodOneIsCountedOn) {
    TimeSite site;
    Http::UseTransport(&site);
    std::vector<std::string> outcomes;
    const auto fetch = [&] {
        TimeUtil::FetchNetTime({this, [&](DateTime time) { outcomes.push_back(time.ToString("HH:mm:ss")); }},
                               {this, [&](std::string_view error) { outcomes.emplace_back(error); }});
    };
    site.date = "yesterday";
    fetch();
    // Refused at once because the first fetch is still unanswered, so this outcome is listed
    // first.
    fetch();
    Step();
    site.date = "Wed, 06 Jan 2027 08:30:00 GMT";
    fetch();
    Wait(5.5);
    // No step follows, so the answer comes from the earlier time plus the 5.5 s waited.
    fetch();
    EXPECT_THAT(outcomes, ElementsAre("isFectching", StartsWith("Invalid response headers"), "08:30:00", "08:30:05"));
    // The transport is a local, so it is taken out before it goes out of scope.
    Http::UseTransport(nullptr);
}

using FrameworkLoomTest = BackgroundWorkTest;

TEST_F(FrameworkLoomTest, BackgroundWorkIsBoundedAndReportsBackOnTheMainThread) {
    auto& loom = BaseFramework::Loom::Instance();
    loom.maxThreads = 2;
    std::atomic<int> running = 0;
    int reports = 0;
    // A report on another thread adds 100, which ends the wait below but fails the exact count
    // after it.
    const auto report = [&] { reports += std::this_thread::get_id() == mainThread ? 1 : 100; };
    for (int i = 0; i < 10; ++i) {
        loom.RunAsync([&] {
            EXPECT_LE(++running, 2);
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            --running;
            loom.QueueOnMainThread(report);
            // Two failures that kept their threads would leave the other eight jobs waiting for
            // ever.
            throw std::runtime_error("a failure frees the thread too");
        });
    }
    EXPECT_TRUE(StepUntil([&] { return reports >= 10; }));

    loom.QueueOnMainThread(report, 2);
    Wait(1.9);
    EXPECT_EQ(reports, 10);
    Wait(0.2);
    EXPECT_EQ(reports, 11);
}

}  // namespace
