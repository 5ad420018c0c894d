/*
 * Checks that analytics events are held until both the AppsFlyer and Facebook SDKs have started,
 * or about two minutes have passed. The Recorder stands in as the attribution SDK and writes each
 * event into sent as text.
 */
#include <gmock/gmock.h>

#include "sdk/Sdks.h"
#include "sdk/local/LocalAttributionSdk.h"
#include "services/analytics/AnalyticsUtil.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class AnalyticsUtilTest : public EngineTest {
protected:
    AnalyticsUtilTest() { Sdks::Get().attribution = std::make_unique<Recorder>(); }

    static inline std::vector<std::string> sent;

private:
    struct Recorder : LocalAttributionSdk {
        void LogEvent(std::string_view name, const Values& values) override {
            sent.push_back(LocalJournal::DescribeEvent(name, values, std::identity()));
        }
    };
};

TEST_F(AnalyticsUtilTest, EventsWaitForBothSdksAndThePlainOnesGoFirst) {
    AnalyticsUtil::Log("Rich", {{"rate", 0.1f}, {"count", 3}});
    // This event carries a default-constructed value and is dropped: it is missing from the list
    // expected below.
    AnalyticsUtil::Log("Broken", "nothing", EventValue());
    AnalyticsUtil::Log("Plain");
    AnalyticsUtil::OnAppsflyerInited();
    EXPECT_THAT(sent, testing::IsEmpty());
    AnalyticsUtil::OnFacebookInited();
    EXPECT_THAT(sent, ElementsAre("Plain", R"(Rich rate="0.1" count="3")"));
}

TEST_F(AnalyticsUtilTest, AnSdkThatNeverStartsIsWaitedForTwoMinutes) {
    // At 121 seconds the wait is over, yet nothing is sent until the next Log call, which releases
    // Early before Late.
    Wait(119);
    AnalyticsUtil::Log("Early");
    Wait(2);
    EXPECT_THAT(sent, testing::IsEmpty());
    AnalyticsUtil::Log("Late");
    EXPECT_THAT(sent, ElementsAre("Early", "Late"));
}

}  // namespace
