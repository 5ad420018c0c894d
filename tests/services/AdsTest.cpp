/*
 * Plays rewarded ads through ADManager in a launched game session and checks which callbacks fire,
 * when the watch-an-ad task counts, when a failed ad is asked for again, and how ad events and
 * impressions reach the main thread. The fixture's notify object appends one word to heard for
 * each outcome, so a test can compare the order of callbacks as well as their kinds. Outcomes
 * arrive on later frames, so a test steps or waits through the session before it looks at heard.
 */
#include "app/records/PlayerData.h"
#include "app/tasks/TaskModule.h"
#include "engine/core/EnumNames.h"
#include "sdk/Sdks.h"
#include "services/ads/ADManager.h"
#include "services/ads/Loom.h"
#include "services/ads/MoPubBridge.h"
#include "support/WireTest.h"

namespace {

using testing::ElementsAre;

class AdsTest : public WireTest {
protected:
    AdsTest() {
        const auto note = [this](const char* what) { return Action<>{kUnowned, [=, this] { heard.push_back(what); }}; };
        notify->onAdReward.Add(note("reward"));
        notify->onAdSkip.Add(note("skip"));
        notify->onAdClose.Add(note("close"));
        notify->onAdLoadFailed.Add(note("failed"));
        session.Launch();
    }

    bool Show() { return ADManager::ShowAD(AdType::Reward, notify, ADAnalyticsID::RefreshShop); }
    // Feeds in a notice as if the ad SDK had sent it, with the reward unit's id, so a test can
    // produce events that the ad on screen would not.
    static void Raise(AdSdk::Event event) {
        Sdks::Get().ads->onNotice({AdSdk::Format::RewardedVideo, event, ADManager::GetAdUnit(AdType::Reward).id});
    }

    std::shared_ptr<RewardADNotify> notify = std::make_shared<RewardADNotify>();
    std::vector<std::string> heard;
};

TEST_F(AdsTest, OnlyAnAdWatchedToItsEndRewardsAndOnlyAsItCloses) {
    ASSERT_TRUE(Show());
    EXPECT_FALSE(Show());
    session.Wait(5.1);
    EXPECT_THAT(heard, testing::IsEmpty());
    session.Tap("btnCollect");
    session.Wait(0.2);
    // Reading through std::exchange also empties heard, so the second ad's words are compared on
    // their own.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("reward", "close"));
    EXPECT_EQ(FieldValue(Url::DecodeForm(*RequestsTo("/api/ad_worth").at(0).body), "type"), "4");
    EXPECT_THAT(*Files::Read(dataFolder.Path() / "attribution-events.log"),
                testing::ContainsRegex("WatchAD_PURCHASE .* af_revenue=\"0.000000\" af_currency=\"USD\""));

    ASSERT_TRUE(Show()) << "the next ad is loaded at once";
    session.Wait(4.8);
    session.Tap("btnSkip");
    // This reward comes after the skip, so it must not count: the words expected below hold no
    // "reward".
    Raise(AdSdk::Event::Rewarded);
    session.Wait(1);
    EXPECT_THAT(heard, ElementsAre("skip", "close"));
}

TEST_F(AdsTest, AnAdCountsForTheTasksOnceAsItShowsEvenIfSkipped) {
    const auto task = std::make_shared<Task>(
        TaskCellBean{.taskType = TaskType::WatchAd, .taskNeedTimes = 5, .taskItemId = TaskCellBean::kAnyItem});
    PlayerData::taskInfo().dailyTasks = {task};
    TaskModule::Instance().OnTaskProgressCovert();
    ADManager::Init();

    ASSERT_TRUE(Show());
    EXPECT_FALSE(Show());
    session.Wait(1);
    // One second in, the ad is still up and already counted; neither the refused second Show nor
    // the skip below changes the 1.
    EXPECT_EQ(task->currentTimes, 1);
    session.Tap("btnSkip");
    session.Wait(1);
    EXPECT_EQ(task->currentTimes, 1);
}

TEST_F(AdsTest, AFailedAdIsAskedForAgainAfterEightSecondsOfTheWallClock) {
    ASSERT_TRUE(Show());
    Raise(AdSdk::Event::FailedToPlay);
    session.Step();
    EXPECT_THAT(heard, ElementsAre("failed"));
    // 7.7 seconds and three frames fall short of eight; the further 0.4 brings the total past 8.1.
    session.Away(7.7);
    session.Step(3);
    EXPECT_FALSE(ADManager::IsCanShowAD(AdType::Reward));
    session.Wait(0.4);
    EXPECT_TRUE(ADManager::IsCanShowAD(AdType::Reward));
    EXPECT_FALSE(ADManager::IsCanShowAD(AdType::Banner));
}

TEST_F(AdsTest, TheAdEventsReachTheMainThreadOnTheNextFrameInTheOrderQueued) {
    using ADBridge::Loom;
    std::string trace;
    const auto write = [&trace](char letter) { return Action<>{kUnowned, [&trace, letter] { trace += letter; }}; };
    Loom::QueueOnMainThread({kUnowned, [&] {
                                 trace += 'a';
                                 Loom::QueueOnMainThread(write('c'));
                             }});
    Loom::QueueOnMainThread(write('b'), 0.001f);
    Loom::QueueOnMainThread(write('d'), 1);
    EXPECT_EQ(trace, "");
    session.Step();
    EXPECT_EQ(trace, "ab") << "a tiny delay is none, and what a running action queues waits a frame";
    session.Step();
    EXPECT_EQ(trace, "abc");
    session.Away(1);
    session.Step();
    EXPECT_EQ(trace, "abcd");
}

TEST_F(AdsTest, AnImpressionIsCreditedToWhoeverPaysForIt) {
    static MoPubBridge bridge;
    bridge.Init({{AdType::Reward, "unit"}}, false, {});
    const auto note = [this](AdType kind, const std::string& network, const std::string& source, const std::string&) {
        heard.push_back(EnumName(kind) + ' ' + network + ' ' + source);
    };
    bridge.onImpressionTrackedEvent.Add({kUnowned, note});
    // The unit was set up as Reward, but the kind heard follows the impression's own format. With
    // an empty second field the credit is "group marketplace"; with "place" there, it is "place
    // net".
    Sdks::Get().ads->onImpression("unit", {"Banner", "", "group", "marketplace", "net"});
    Sdks::Get().ads->onImpression("unit", {"Fullscreen", "place", "group", "marketplace", "net"});
    session.Step();
    EXPECT_THAT(heard, ElementsAre("Banner group marketplace", "Interstitial place net"));
}

}  // namespace
