/*
 * Checks what the AI's analysis derives from a board: pips per kind, damage ranking, boss state,
 * legal merge pairs and Gear groups. Most tests lay a text board for the other fighter, and
 * several change it through ordinary dice calls and read the analysis again, so they cover its
 * upkeep as well as its first result. Stations run in three rows of five, which decides who is a
 * neighbour and what lies on the edge.
 */
#include <gmock/gmock.h>

#include "ai/BoardSketchTest.h"
#include "battle/stats/DPSManager.h"

using testing::ElementsAre;

namespace {

class AnalysisTest : public BoardSketchTest {
protected:
    // The order matters: the first die is dragged and the result stands where the second was.
    static std::pair<int, int> StationsOf(const DicePair& pair) { return {pair[0]->index, pair[1]->index}; }
};

TEST_F(AnalysisTest, FollowsThePipsOfTheBoard) {
    Stage({.otherDeck = {DICE_FIRE, DICE_WIND, DICE_ICE}});
    Lay("b2 b2 b5 c3");
    const DiceMergeLvAnalyze& pips = Analysis().mergeLvAnalyze;
    const DiceMergeLv& wind = *pips.allDiceMergeLvDic.At(DICE_WIND);
    EXPECT_EQ(wind.totalMergeLv, 9);
    EXPECT_EQ(wind.maxMergeLv, 5);
    EXPECT_EQ(pips.totalMergeLvCompareList[0]->diceEnum, DICE_WIND);
    EXPECT_EQ(pips.totalMergeLvCompareList[1]->diceEnum, DICE_ICE);
    // The entries are pip counts, most dice first: two dice have 2 pips, one has 5, one has 3, and
    // the pips without dice follow in rising order.
    EXPECT_THAT(pips.diceGoCountPerMergeLvSortArray, ElementsAre(2, 5, 3, 0, 1, 4, 6, 7));

    DieAt(0, Other())->UpMergeLv();
    EXPECT_EQ(Analysis().sameStarAnalyze.GetDice(DICE_WIND, 2), DieAt(1, Other()));
    EXPECT_EQ(Analysis().sameStarAnalyze.GetDice(DICE_WIND, 3), DieAt(0, Other()));
    DieAt(2, Other())->ReturnToPool();
    EXPECT_EQ(wind.maxMergeLv, 3);

    // Neither silence nor the loss of the last pip may leave a trace.
    DieAt(1, Other())->Slient();
    DieAt(1, Other())->DownMergeLv();
    DieAt(1, Other())->DownMergeLv();
    DieAt(0, Other())->ReturnToPool();
    EXPECT_EQ(wind.totalMergeLv, 0);
    // With no Wind left the total is 0, but the maximum does not fall below 1.
    EXPECT_EQ(wind.maxMergeLv, 1);
    // A group is the deck and a station the board, so Wind is still in the one but not in the
    // other.
    EXPECT_TRUE(Analysis().HasDiceInGroup(DICE_WIND));
    EXPECT_FALSE(Analysis().HasDiceInStation(DICE_WIND));
    EXPECT_EQ(Analysis().DiceCountInFighter(DICE_STAR), 0);
    EXPECT_FALSE(Analysis().HasDiceInGroup(DICE_STAR));
}

TEST_F(AnalysisTest, RanksAndAveragesDamage) {
    Stage({.otherDeck = {DICE_FIRE, DICE_JOKER, DICE_WIND, DICE_ICE, DICE_IRON}});
    DPSGroup& damage = Other().dpsManager->dps;
    damage.Cell(DICE_ICE).lastDPS = 9;
    damage.Cell(DICE_WIND).dpsPerMergeLv = 1000;
    damage.Cell(DICE_ICE).dpsPerMergeLv = 502;
    DPSAnalyze& analysis = Analysis().dpsAnalyze;
    analysis.CalculateDPS();
    // Only Ice has a last DPS; the tied kinds keep their deck order.
    EXPECT_THAT(analysis.LastDPSDices(), ElementsAre(DICE_ICE, DICE_FIRE, DICE_JOKER, DICE_WIND, DICE_IRON));
    // Kinds without damage count too: (1000 + 502) / 5 is 300.4, shown without its fraction.
    EXPECT_EQ(analysis.AvgDpsMergelv1().ToString(), "300");
    EXPECT_EQ(analysis.AvgDpsMergelv1ForMerge().ToString(), "500");
}

TEST_F(AnalysisTest, NoticesABigBoss) {
    Stage();
    Kill(Spawn({.kind = MonsterEnum::MONSTER_BOSS_TINY}, Other()));
    EXPECT_FALSE(Analysis().isFirstBossDone);
    VirusGo& boss = Spawn({.kind = MonsterEnum::MONSTER_BOSS_SNAKE}, Other());
    EXPECT_TRUE(Analysis().isInBossWar);
    Kill(boss);
    EXPECT_FALSE(Analysis().isInBossWar);
    EXPECT_TRUE(Analysis().isFirstBossDone);
}

TEST_F(AnalysisTest, SearchesLowLevelsFirstAndOnlyLegalPairs) {
    Stage({.otherDeck = {DICE_FIRE, DICE_MIMIC, DICE_JOKER, DICE_WIND}});
    Lay("a2 a2 a3 a3 b4 a4 d7 d7 c7 c7");
    const SameMergeLvAnalyze& search = Analysis().sameStarAnalyze;
    DicePair pair;
    ASSERT_TRUE(search.HaseDiceToMerge(DICE_FIRE, std::array{DICE_MIMIC, DICE_FIRE}, pair));
    // Mimic is named first, but the Fire pair of two pips comes before the Mimic of four.
    EXPECT_EQ(StationsOf(pair), std::pair(1, 0));

    DieAt(0, Other())->Slient();
    DieAt(1, Other())->Slient();
    ASSERT_TRUE(search.HaseDiceToMerge(DICE_FIRE, pair));
    EXPECT_EQ(StationsOf(pair), std::pair(2, 3));

    EXPECT_FALSE(search.HaseDiceToMerge(DICE_WIND, pair));
    EXPECT_FALSE(search.HaseDiceToMerge(DICE_FIRE, DICE_STAR, pair));
    // A failed search leaves the pair from the last success untouched.
    EXPECT_EQ(StationsOf(pair), std::pair(2, 3));
    // Two Winds of seven pips cannot merge, yet a Joker may still be dragged onto one.
    ASSERT_TRUE(search.HaseDiceToMerge(DICE_JOKER, DICE_WIND, pair));
    EXPECT_EQ(StationsOf(pair), std::pair(9, 6));
}

TEST_F(AnalysisTest, ChoosesWhichDieIsDragged) {
    const struct {
        std::vector<DiceEnum> deck;
        const char* board;
        // Of the dice on stations 0 and 6, offered in that order. Only station 0 is on the edge.
        bool isSwapped;
    } cases[] = {
        {{DICE_FIRE, DICE_SWITCH}, "a1 .. .. .. .. .. b1", true},
        {{DICE_JOKER, DICE_SWITCH}, "a1 .. .. .. .. .. b1", false},
        {{DICE_FIRE, DICE_JOKER}, "a1 .. .. .. .. .. b1", true},
        {{DICE_FIRE, DICE_SUPPLEMENT}, "a1 .. .. .. .. .. b1", true},
        {{DICE_MIMIC, DICE_SUPPLEMENT}, "a1 .. .. .. .. .. b1", false},
        {{DICE_FIRE, DICE_ATOMIC}, "a1 .. .. .. .. .. a1", true},
        {{DICE_FIRE, DICE_LIGHT}, "a1 .. .. .. .. .. a1 b1", false},
    };
    for (const auto& [deck, board, isSwapped] : cases) {
        Stage({.otherDeck = deck});
        Lay(board);
        const DicePair pair = Analysis().sameStarAnalyze.CheckMergeFromTo(*DieAt(0, Other()), *DieAt(6, Other()));
        EXPECT_EQ(pair[0]->index == 6, isSwapped) << EnumName(deck[0]) << ", " << EnumName(deck[1]) << ": " << board;
    }

    // The result goes next to the stronger Light.
    Stage({.otherDeck = {DICE_FIRE, DICE_LIGHT}});
    Lay("b3 a1 .. a1 b2 .. .. .. .. .. .. .. a1");
    for (const int other : {3, 12}) {
        // Station 1 touches the Light of three pips, station 3 the one of two and station 12 none,
        // so station 1 stays the target although it is offered first.
        const DicePair pair = Analysis().sameStarAnalyze.CheckMergeFromTo(*DieAt(1, Other()), *DieAt(other, Other()));
        EXPECT_EQ(StationsOf(pair), std::pair(other, 1));
    }
}

TEST_F(AnalysisTest, FindsGearGroupsAndChains) {
    Stage({.otherDeck = {DICE_GEAR, DICE_FIRE}});
    Lay("a1 a1 a1 .. a1 "
        "a1 b1 .. .. b1 "
        ".. .. .. .. a1");
    const auto& beans = Analysis().gearAnalyze.beans;
    const auto column = [&](int GearAnaBean::*field) {
        std::vector<int> values;
        for (const int station : {0, 1, 2, 4, 5}) values.push_back(beans[station].*field);
        return values;
    };
    EXPECT_THAT(column(&GearAnaBean::gearConNum), ElementsAre(4, 4, 4, 1, 4));
    // Up and to the right, the corner is one chain of four.
    EXPECT_THAT(column(&GearAnaBean::linkWeight), ElementsAre(65, 65, 64, 16, 64));
    // Station 6 touches the group of four twice, at 1 and 5, and counts it once. Station 9 touches
    // two single Gears, at 4 and 14, which add up to 2.
    EXPECT_EQ(beans[6].gearNearConNum, 4);
    EXPECT_EQ(beans[9].gearNearConNum, 2);

    DieAt(0, Other())->ReturnToPool();
    // Without the corner, stations 1 and 2 remain a pair and 5 stands alone; station 6 now adds
    // both, 2 + 1.
    EXPECT_THAT(column(&GearAnaBean::gearConNum), ElementsAre(0, 2, 2, 1, 1));
    EXPECT_EQ(DieAt(1, Other())->gearConnectNum, 2);
    EXPECT_EQ(beans[6].gearNearConNum, 3);
}

}  // namespace
