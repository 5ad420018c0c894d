/*
 * Checks the board: which stations adjoin, how a purchase finds a free station and a kind, and
 * what a purchase does during the tutorial. Setting buySequence fixes the kinds that BuyDice
 * draws, which makes the results predictable.
 */
#include "app/records/PlayerData.h"
#include "support/BattleTest.h"
#include "support/LogCapture.h"

namespace {

using enum DiceEnum;
using DiceContentTest = BattleTest;

TEST_F(DiceContentTest, StationsKnowTheirNeighboursAndWhetherTheyAreFree) {
    Stage({.deck = {DICE_FIRE}});
    DiceContent& board = Me().Board();
    // Stations lie in rows of five. Neighbours come in the order index - 5, + 5, - 1, + 1, leaving
    // out those off the board, so 7 gives 2, 12, 6, 8 and 5 has no 4.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {5, 1}}, {4, {9, 3}}, {5, {0, 10, 6}}, {7, {2, 12, 6, 8}}, {14, {9, 13}}};
    for (const auto& [station, expected] : cases) {
        std::vector<int> around;
        for (const DiceStation* neighbour : board.diceStations[station]->Around()) around.push_back(neighbour->index);
        EXPECT_EQ(around, expected);
    }

    for (int station = 0; station < DiceContent::kStationCount; ++station) Put(DICE_FIRE, 1, station);
    EXPECT_EQ(board.GetRandomEmptyStation(), nullptr);
    // Buying on a full board adds no die.
    board.BuyDice();
    EXPECT_EQ(Me().diceGos.size(), 15u);

    // Lowering a die of one pip removes it and frees its station.
    DieAt(6)->DownMergeLv();
    EXPECT_EQ(board.EmptyCount(), 1);
    EXPECT_EQ(board.GetRandomEmptyStation()->index, 6);
}

TEST_F(DiceContentTest, ABuySequenceSkipsTheKindsThatTheDeckLacks) {
    Stage({.otherDeck = {DICE_FIRE, DICE_ICE, DICE_WIND, DICE_IRON, DICE_LOCK}});
    Other().data->buySequence = {DICE_GUN, DICE_SOLAR, DICE_IRON, DICE_ICE};
    LogCapture log;
    Other().Board().BuyDice();

    EXPECT_EQ(Other().diceGos.at(0)->diceEnum, DICE_IRON);
    // The two missing kinds are dropped with a log line each, iron is bought, and ice stays for
    // the next purchase.
    EXPECT_EQ(Other().data->buySequence, std::deque{DICE_ICE});
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(log.lines[0].ends_with("not contain dice: 27_DICE_GUN ,")) << log.lines[0];
}

TEST_F(DiceContentTest, TheTutorialIsToldOfTheFirstPairAndPaysForTheFourthDie) {
    constexpr int kMergeLesson = 23, kPowerUpLesson = 40;
    Stage({.deck = {DICE_FIRE, DICE_ICE}});
    DiceContent& board = Me().Board();
    Me().data->buySequence = {DICE_FIRE, DICE_ICE, DICE_FIRE};
    Me().data->spBalance = -100;
    CounterInfo& counters = PlayerData::counterInfo();
    counters.SkipGuide = false;

    counters.GuideStepID = kMergeLesson;
    board.BuyDice();
    board.BuyDice();
    EXPECT_TRUE(board.recordDices.empty());
    board.BuyDice();
    // The third purchase makes the first pair, so the stations of the first and third dice are
    // recorded.
    EXPECT_EQ(board.recordDices, (std::vector{Me().diceGos[0]->diceStation, Me().diceGos[2]->diceStation}));

    counters.GuideStepID = kPowerUpLesson;
    board.BuyDice();
    board.BuyDice();
    // These purchases bring the fourth and fifth dice, and the balance has risen from -100 to
    // exactly 0.
    EXPECT_EQ(Me().data->spBalance, 0);
}

}  // namespace
