/*
 * Drops meteors on a staged board and checks that they aim at a station rather than at a die, and
 * that the camera ends where it began, also when the battle stops first.
 */
#include "abilities/effects/Effects.h"
#include "battle/board/DiceStation.h"
#include "engine/draw/Camera.h"
#include "support/BattleTest.h"

namespace {

class MeteorTest : public BattleTest {
protected:
    MeteorTest() { Stage({.deck = {DiceEnum::DICE_FIRE}}); }

    static Lease<ExpressionEffect> CallMeteorOn(const DiceGo& die) {
        auto& meteor = ExpressionModule::PopEffect<Effect_BS_Meteorite>();
        meteor.Show(BattleModule::EffectRoot(), die.node.WorldPosition(), *die.diceStation);
        return meteor;
    }
};

TEST_F(MeteorTest, DestroysWhicheverDieStandsThereAndLeavesTheCameraInItsPlace) {
    const auto meteor = CallMeteorOn(Put(DiceEnum::DICE_FIRE, 1, 7));
    Wait(0.1);
    // A second meteor 0.1 s behind the first makes their camera movements overlap, so neither may
    // take the other's offset for the resting place.
    CallMeteorOn(Put(DiceEnum::DICE_FIRE, 1, 3));
    DieAt(7)->ReturnToPool();
    Put(DiceEnum::DICE_FIRE, 4, 7);

    // That is 2.65 s after the first call: the camera has moved, but the die falls within the next
    // 0.1 s.
    Wait(2.55);
    EXPECT_TRUE(DieAt(7));
    EXPECT_NE(Camera::Offset(), Vec2());
    Wait(0.1);
    EXPECT_FALSE(DieAt(7));
    Wait(1);
    EXPECT_FALSE(meteor);
    EXPECT_EQ(Camera::Offset(), Vec2());
}

TEST_F(MeteorTest, DoesNothingOnceItsBattleHasStopped) {
    const auto meteor = CallMeteorOn(Put(DiceEnum::DICE_FIRE, 1, 7));
    Wait(2.3);
    BattleModule::StopBattle();
    Wait(0.3);
    EXPECT_FALSE(meteor);
    EXPECT_EQ(Camera::Offset(), Vec2());
}

}  // namespace
