/*
 * The tests run the network check and the fetching of server time inside a launched game, failing
 * or altering replies on the way. Callbacks add their results to one list, so its order and length
 * show which calls were answered, how, and how often.
 */
#include "app/network/NetStateCheck.h"
#include "app/network/NetTimeUtil.h"
#include "support/WireTest.h"

namespace {

using testing::ElementsAre;

class NetworkTest : public WireTest {
protected:
    NetStateCheck checker;
    std::vector<bool> results;
    Action<bool> note{kUnowned, [this](bool result) { results.push_back(result); }};
};

TEST_F(NetworkTest, ACheckTriesThePublicSitesThirdAndFourthAndGivesUpAfterFive) {
    session.Launch();
    // The launch sends requests of its own, so they are given a second to finish and are cleared
    // before the checker's are counted.
    session.Wait(1);
    requests.clear();
    spoilers["/"] = Fail();
    checker.Check(note);
    checker.Check(note);
    EXPECT_THAT(results, ElementsAre(false)) << "a busy checker answers at once";
    session.Wait(2);

    std::vector<std::string> paths;
    paths.reserve(requests.size());
    for (const HttpRequest& request : requests) paths.push_back(Url::Path(request.url));
    const char* own = "/release/servertime.csv";
    // A public site is asked for its root, hence the "/" third and fourth. After the fifth failure
    // the first check reports false, the second entry in the results.
    EXPECT_THAT(paths, ElementsAre(own, own, "/", "/", own));

    // Only the game's own address fails now, so the third try succeeds and the check reports true.
    spoilers = {{own, Fail()}};
    checker.Check(note);
    session.Wait(1);
    EXPECT_THAT(results, ElementsAre(false, false, true));
}

TEST_F(NetworkTest, TheLoopOffersARetryUntilTheNetworkIsBack) {
    session.Launch();
    session.SetNetwork(false);
    checker.CheckInLoop({kUnowned, [this] { note(true); }});
    // This tap comes while the network is still off, so it leads to another failed round and no
    // callback. The wait lets that round end before the next tap.
    session.Tap("retryBtn");
    session.Wait(1.2);
    session.SetNetwork(true);
    session.Tap("retryBtn");
    session.Wait(1.2);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(NetworkTest, TimeIsTheDevicesUntilAServerHasToldIt) {
    const auto date = [](const char* text) -> Spoiler {
        return [text](HttpResponse& response) { response.headers = {{"date", text}}; };
    };
    const Action<> finish{kUnowned, [this] { note(NetTimeUtil::IsTimeFetched()); }};
    EXPECT_EQ(NetTimeUtil::Now(), DateTime::Now());
    spoilers["/"] = date("soon");
    session.Launch();
    // Both calls together bring one callback. It reports false, since "soon" is no date and the
    // device's time stays in use.
    NetTimeUtil::FetchNetTime(finish);
    NetTimeUtil::FetchNetTime(finish, true);
    session.Wait(1);
    EXPECT_NEAR(NetTimeUtil::Now().SecondsSince(DateTime::Now()), 0, 0.01);

    session.clock.utcOffset = std::chrono::hours(2);
    spoilers["/servertime.csv"] = date("Wed, 06 Jan 2027 15:00:00 GMT");
    NetTimeUtil::FetchNetTime(finish, true);
    session.Wait(1);
    // The server's 15:00 GMT is 17:00 at an offset of two hours. Shifting the device clock must
    // not move it, while the second waited and the 59 seconds away must, which gives 17:01.
    session.ShiftClock(9999);
    session.Away(59);
    EXPECT_NEAR(NetTimeUtil::Now().SecondsSince(DateTime(2027, 1, 6, 17, 1)), 0, 0.1);
    EXPECT_THAT(results, ElementsAre(false, true));
}

// As just before midnight, when the day has not turned yet and the time is asked for again at once.
TEST_F(NetworkTest, TheStragglersOfOneFetchDoNotSilenceTheNext) {
    session.Launch();
    const Action<> finish{kUnowned, [this] { note(true); }};
    // The second fetch starts inside the callback of the first, whose other replies may still
    // arrive. They must neither use up the new callback nor cause it to run twice.
    NetTimeUtil::FetchNetTime({kUnowned, [&] { NetTimeUtil::FetchNetTime(finish, true); }}, true);
    session.Wait(1);
    EXPECT_THAT(results, ElementsAre(true));
}

}  // namespace
