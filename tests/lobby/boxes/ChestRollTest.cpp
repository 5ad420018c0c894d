/*
 * Rolls chest rewards and checks how chips are shared and how weights decide a win; a separate
 * test pins the number formats of the die dialog. Sharing rules are asserted on each roll, while
 * chances are compared as a percentage of 1000 rolls with a tolerance.
 */
#include <gmock/gmock.h>

#include "app/dice/DiceModule.h"
#include "lobby/boxes/SlotsModule.h"
#include "lobby/cards/DiceInfoDialog.h"
#include "support/RecordsTest.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class ChestRollTest : public RecordsTest {
protected:
    static constexpr int kRolls = 1000;

    static RewardData Roll(int num, std::vector<int> types, int typesNum, std::vector<int> probs,
                           RareEnum rarity = RareEnum::RARE_NORMAL) {
        RewardData reward;
        SlotsModule::RewardItem(rarity, {num, types, typesNum, probs}, reward);
        return reward;
    }
};

TEST_F(ChestRollTest, ASpreadGivesEveryChipToDifferentKindsOfTheRarity) {
    for (int i = 0; i < kRolls; ++i) {
        const RewardData reward = Roll(30, {-1}, 3, {0}, RareEnum::RARE_LEGEND);
        std::vector<int> shares;
        for (const auto& [kind, chips] : reward.rewardDic) {
            ASSERT_EQ(DiceModule::Instance().GetRareEnum(kind), RareEnum::RARE_LEGEND);
            shares.push_back(chips);
        }
        // Two shares of 9 or 10 leave 10 to 12 for the last, so the total stays 30.
        ASSERT_THAT(shares,
                    testing::ElementsAre(AllOf(Ge(9), Le(10)), AllOf(Ge(9), Le(10)), 30 - shares[0] - shares[1]));
        ASSERT_EQ(reward.legends.size(), 3);
    }
}

TEST_F(ChestRollTest, TheFirstWeightIsTheChanceOfAChipOrOfNone) {
    // With -1 alone the first weight is the chance of a chip; beside another kind it is the chance
    // of none, so 20 gives 80. The standard deviation is about 1.3 points, so a tolerance of 5 is
    // nearly four of them.
    const struct {
        std::vector<int> types, probs;
        int percent, tolerance;
    } cases[] = {{{-1}, {100}, 100, 0},
                 {{-1}, {0}, 0, 0},
                 {{-1}, {20}, 20, 5},
                 {{-1, 2}, {100, 1}, 0, 0},
                 {{-1, 2}, {20, 1}, 80, 5}};
    for (const auto& [types, probs, percent, tolerance] : cases) {
        size_t won = 0;
        for (int i = 0; i < kRolls; ++i) won += Roll(-1, types, 0, probs).rewardDic.size();
        EXPECT_NEAR(100.0 * won / kRolls, percent, tolerance) << testing::PrintToString(probs);
    }
    // The weight of 5 belongs to the third entry, so kind 2 must win; a count of -1 gives one
    // chip.
    EXPECT_EQ(Roll(-1, {-1, 1, 2}, 0, {0, 0, 5}).rewardDic.at(DiceEnum::DICE_WIND), 1);
    EXPECT_EQ(Roll(7, {1, 2}, 0, {0, 5}).rewardDic.at(DiceEnum::DICE_WIND), 7);
}

TEST(DiceInfoDialogTest, NumbersAreWrittenInTheirFormat) {
    EXPECT_EQ(DiceInfoDialog::FormatStr(2, 0.05f, true), "+5%");
    EXPECT_EQ(DiceInfoDialog::FormatStr(2, 0.123456f, false), "12.35%");
    // The plus is asked for, but a negative number keeps its own sign.
    EXPECT_EQ(DiceInfoDialog::FormatStr(1, -0.1f, true), "-0.1s");
    EXPECT_EQ(DiceInfoDialog::FormatStr(0, 40, false), "40");
}

}  // namespace
