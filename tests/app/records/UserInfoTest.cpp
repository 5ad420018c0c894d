/*
 * Exercises the `user` record through its own methods and reads back its fields, the events it
 * raises and the time it stamps. Gold, diamonds, trophies, the reward pass and the ad flag are
 * covered in turn. Each test puts the record into a known state first, because the later steps
 * build on the totals left by the earlier ones.
 */
#include <gmock/gmock.h>

#include "app/config/ConfigHelper.h"
#include "app/config/beans/PlayerLvDataBean.h"
#include "support/EventLog.h"
#include "support/RecordsTest.h"

using testing::ElementsAre;

namespace {

class UserInfoTest : public RecordsTest {
public:
    void OnLevelChange(std::pair<int, int> change) { levelChanges.push_back(change); }

    std::vector<std::pair<int, int>> levelChanges;
};

}  // namespace

// Spending 11 of 10 gold or 4 of 3 diamonds is refused whole: nothing is deducted and no event is
// raised. Spending exactly the balance is allowed, so gold ends at 0.
TEST_F(UserInfoTest, TheWalletPaysOnlyWhatItHolds) {
    user.Gold = 10;
    user.Diamond = 3;
    EventLog events{EventID::GOLD_CHANGED, EventID::DIAMOND_CHANGED};
    EXPECT_FALSE(user.ConsumeGold(11, CoinChangeReasonEnum::UpDiceLv));
    EXPECT_FALSE(user.ConsumeDiamond(4, DiamondChangeReasonEnum::Box));
    EXPECT_TRUE(user.ConsumeDiamond(2, DiamondChangeReasonEnum::Box));
    EXPECT_TRUE(user.ConsumeGold(10, CoinChangeReasonEnum::UpDiceLv));
    EXPECT_EQ(std::pair(user.Gold, user.Diamond), std::pair(0, 1));
    EXPECT_THAT(events.Take(), ElementsAre(EventID::DIAMOND_CHANGED, EventID::GOLD_CHANGED));
}

TEST_F(UserInfoTest, TheLevelFollowsTheTrophiesDownAsWell) {
    EventManager::AddEvent(EventID::PLAYERlV_CHANGED, this, &UserInfoTest::OnLevelChange);
    const int thirdLevel = GameConfig::PlayerLvDataList()[2].grailNum;
    user.AddGrail(thirdLevel);
    user.AddGrail(1);
    // The sum would be (thirdLevel + 1) - (thirdLevel + 50) = -49, but the count stops at 0 while
    // the maximum stays. Level changes arrive as (old, new), one for each jump, so going from 1 to
    // 3 is a single event.
    user.AddGrail(-thirdLevel - 50);
    EXPECT_EQ(std::pair(user.Grail, user.MaxGrail), std::pair(0, thirdLevel + 1));
    EXPECT_THAT(levelChanges, ElementsAre(std::pair(1, 3), std::pair(3, 1)));
}

TEST_F(UserInfoTest, ANewBestUnlocksThePassAndLeavesClaimedNodesAlone) {
    using enum PassNodeState;
    const auto nodes = ConfigHelper::GetConfig<PassRewardBean>();
    user.AddGrail(nodes[0].Grail);
    user.NormalPass[0] = Claimed;
    // Adds only the difference, so the total lands exactly on the third node: indexes 0 to 2 are
    // unlocked, index 3 is not, and the claimed entry stays claimed.
    user.AddGrail(nodes[2].Grail - user.Grail);
    EXPECT_THAT(std::span(user.NormalPass).first(4), ElementsAre(Claimed, Claimable, Claimable, Locked));
    EXPECT_THAT(std::span(user.VipPass).first(4), ElementsAre(Claimable, Claimable, Claimable, Locked));

    // Goes beyond the last node, since the earlier trophies still count; the index must stop at
    // its end value.
    user.AddGrail(nodes.back().Grail);
    EXPECT_EQ(user.UnlockedPassRewardIdx, 69);
}

TEST_F(UserInfoTest, UsingUpTheAdBonusStampsTheTime) {
    EventLog events{EventID::PVP_AD_WATCHEDFLAG_CHANGED};
    user.SetIsWatchedPVPAd(true);
    // Setting the same value again raises no event, so three calls give two events. Only the
    // change to false stamps the time.
    user.SetIsWatchedPVPAd(true);
    EXPECT_EQ(user.lastWatchedPVPAdTime, 0);
    user.SetIsWatchedPVPAd(false);
    EXPECT_EQ(user.lastWatchedPVPAdTime, clock.Wall().time_since_epoch() / std::chrono::seconds(1));
    EXPECT_EQ(events.Take().size(), 2u);
}
