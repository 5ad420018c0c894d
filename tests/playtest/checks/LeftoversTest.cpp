/*
 * Starts a battle, puts a die on the board and checks that the Leftovers made beforehand throws an
 * error naming what the running battle still holds.
 */
#include <gmock/gmock.h>

#include "playtest/driver/Leftovers.h"
#include "support/BattleTest.h"

using testing::HasSubstr;

using LeftoversTest = BattleTest;

TEST_F(LeftoversTest, NamesWhatABattleStillHolds) {
    const Leftovers leftovers;
    Start({.deck = {DiceEnum::DICE_FIRE}});
    AwaitFight(session);
    Put(DiceEnum::DICE_FIRE, 1, 0);
    EXPECT_THAT([&] { leftovers.RequireNone(); },
                testing::ThrowsMessage<PlaytestError>(
                    testing::AllOf(HasSubstr("DiceGo"), HasSubstr("timer AIModule"), HasSubstr("ON_BATTLE_UPDATE"))));
}
