/*
 * Lays each kind of field straight through `MagicFieldManager` on a staged battle and reads the
 * outcome from the viruses' HP, speed and buffs. `Stand` puts a virus with 1000 HP at a known
 * distance, `Bind` gives the field its numbers, and `Wait` runs the battle. Several cases return a
 * field or a virus to its pool early, for pooled objects are used again and an old life must not
 * reach into the new one.
 */
#include "abilities/buffs/MovementBuffs.h"
#include "abilities/effects/Effects.h"
#include "abilities/fields/MagicFieldManager.h"
#include "battle/screens/views/FighterView.h"
#include "support/BattleTest.h"

namespace {

using enum DiceEnum;
using enum MonsterEnum;

// The fields are laid by hand, around the middle of the lane's level stretch, which lies closest to the other lane.
class FieldTest : public BattleTest {
protected:
    static constexpr float kMiddle = 5;
    static constexpr float kForever = MagicFieldGo::kForever;

    FieldTest() { Stage({.otherDeck = {DICE_FIRE}}); }

    static MagicFieldManager& Fields() { return *MagicFieldManager::instance; }
    static Vec2 PlaceOf(const VirusGo& virus) { return virus.node.WorldPosition(); }
    static VirusGo& Stand(float offset = 0, MonsterEnum kind = MONSTER_NORMAL, Fighter& side = Me()) {
        return Spawn({.kind = kind, .hp = 1000, .distance = kMiddle + offset}, side);
    }
    // Fields hang under two containers, so both are counted; zero means that every field has left.
    static int FieldCount() { return Fields().containerLow->ChildCount() + Fields().containerHigh->ChildCount(); }

    static void LaySwamp(Vec2 place, float seconds) {
        Fields().CreateMagicFieldGoSandSwamp(Me(), DICE_FIRE, place, place, seconds).Bind<MagicFieldSandSwamp>();
    }
    static void LayShield(Vec2 place, float seconds) {
        Fields().CreateMagicFieldGoShield(Me(), DICE_FIRE, 1, place, place, seconds).Bind<MagicFieldShield>();
    }
    static void DropSword(Fighter& side, Vec2 place) {
        Fields().CreateMagicFieldGoHolySword(side, DICE_FIRE, place, kForever).Bind<MagicFieldHolySword>(0.5f, 0.1f, 0);
    }
};

// The mine lies on the first virus for 0.4 s without harming it, then takes 300 from everyone in
// reach. HP of 700, not 400, after three more seconds shows a single blast. The virus at 0.1 is in
// reach, the one at 0.45 is not.
TEST_F(FieldTest, AMineArmsBlowsUpOnceAndLeavesWithItsExplosion) {
    VirusGo &first = Stand(), &second = Stand(0.1f), &beyond = Stand(0.45f);
    auto& mine = Fields().CreateMagicFieldGoLandMine(Me(), DICE_FIRE, PlaceOf(first), PlaceOf(first), kForever, false);
    mine.Bind<MagicFieldLandMine>(300, 0.4f, 0, Action<>(&mine, &MagicFieldGoLandMine::Bomb));
    Wait(0.4);
    EXPECT_EQ(first.HP, 1000);
    Wait(3);
    EXPECT_EQ(first.HP, 700);
    EXPECT_EQ(second.HP, 700);
    EXPECT_EQ(beyond.HP, 1000);
    EXPECT_EQ(FieldCount(), 0);
}

// The normal virus dies outright, while the boss loses 0.25 of its 1000 HP and keeps 750. The boss
// stands at a distance of 1 and is reached; the virus at 1.3 is not.
TEST_F(FieldTest, ANuclearBlastKillsTheSmallAndWoundsABoss) {
    VirusGo &small = Stand(), &brute = Stand(-1, MONSTER_BOSS_TINY), &beyond = Stand(1.3f);
    Fields()
        .CreateMagicFieldGoNuclear(Me(), DICE_FIRE, {}, PlaceOf(small), kForever)
        .Bind<MagicFieldNuclear>(0.25f, 1.15f, 0);
    Wait(3);
    EXPECT_TRUE(small.isRecycled);
    EXPECT_EQ(brute.HP, 750);
    EXPECT_EQ(beyond.HP, 1000);
    EXPECT_EQ(FieldCount(), 0);
}

TEST_F(FieldTest, OverlappingObstaclesHoldAVirusUntilTheLastEnds) {
    VirusGo& virus = Stand();
    for (const float seconds : {1.0f, 2.0f}) LayShield(PlaceOf(virus), seconds);
    for (const float seconds : {3.0f, 4.0f}) LaySwamp(PlaceOf(virus), seconds);
    // The samples fall at 0.5, 1.5, 2.5, 3.5 and 4.5 s, midway between the ends of the fields.
    // Until 2 s a shield holds the virus still, whatever the swamps do. Then the swamps halve its
    // speed, and two of them slow it no more than one. After 4 s it walks freely.
    for (const float share : {0.0f, 0.0f, 0.5f, 0.5f, 1.0f}) {
        Wait(0.5);
        EXPECT_EQ(virus.speedFinal, virus.speedBase * share);
        Wait(0.5);
    }
}

TEST_F(FieldTest, AnObstaclePassesOverAVirusThatShedItsBuffsOrHasBeenReplaced) {
    VirusGo &shedding = Stand(), &dying = Stand();
    LayShield(PlaceOf(shedding), 1);
    LaySwamp(PlaceOf(shedding), 1);
    Wait(0.2);
    // Both viruses lie under both fields when one loses its buffs and the other dies, so each
    // field later ends with a victim that no longer carries what it gave.
    shedding.ClearBuffs();
    Kill(dying);
    Wait(0.2);
    VirusGo& successor = Stand(2);
    // The case needs the dead virus's instance to come back from the pool, now under a shield of
    // its own that lasts 5 s. The old fields end at 1 s and must not take that shield away.
    ASSERT_EQ(&successor, &dying);
    LayShield(PlaceOf(successor), 5);
    Wait(1);
    EXPECT_TRUE(successor.HasBuff<MonsterBuffShield>());
    EXPECT_TRUE(shedding.buffs.empty());
}

TEST_F(FieldTest, ThornsStingOnTheirOwnClockAndInfectionOnTheVictims) {
    // These two viruses serve to find the places. The victims that are checked arrive later.
    const Vec2 thorny = PlaceOf(Stand(-1.5f)), infected = PlaceOf(Stand(1.5f));
    Fields().CreateMagicFieldGoThorn(Me(), DICE_FIRE, thorny, thorny, 2.5f).Bind<MagicFieldThorn>(10, 0);
    Fields().CreateMagicFieldGoInfect(Me(), DICE_FIRE, infected, 2.5f).Bind<MagicFieldInfect>(10, 0);
    // The victims step in between two beats, which tells the clocks apart. By 1.3 s the thorns
    // have stung twice, 1000 - 2 * 10 = 980, and the infection once. Each hits once more before
    // the fields end at 2.5 s.
    Wait(0.7);
    VirusGo &stung = Stand(-1.5f), &sick = Stand(1.5f);
    Wait(0.6);
    EXPECT_EQ(stung.HP, 980);
    EXPECT_EQ(sick.HP, 990);
    Wait(4);
    EXPECT_EQ(stung.HP, 970);
    EXPECT_EQ(sick.HP, 980);
}

TEST_F(FieldTest, AFieldThatIsTakenBackEarlyLeavesItsNextLifeAlone) {
    const auto layThorns = [](float seconds) -> MagicFieldGo& {
        return Fields().CreateMagicFieldGoThorn(Me(), DICE_FIRE, {}, {}, seconds);
    };
    MagicFieldGo& field = layThorns(1);
    Wait(0.2);
    field.ReturnToPool();
    Wait(0.2);
    // The same instance starts a life of 5 s at 0.4 s. The end planned for its first life, at 1 s,
    // would fall into the wait below if it were still pending.
    ASSERT_EQ(&layThorns(5), &field);
    Wait(2);
    EXPECT_FALSE(field.isRecycled);
}

TEST_F(FieldTest, TheLogRollsOverEveryVirusAndWaitsForAPausedBattle) {
    // The log comes from the far end of the path, so the virus at distance 8 is hit before the one
    // at distance 2.
    VirusGo &near = Stand(3), &far = Stand(-3);
    auto& log = Fields().CreateMagicFieldGoRollWood(Me(), DICE_FIRE, kForever, Me().view->path.back());
    log.Bind<MagicFieldRollWood>(100, 0, 1);
    Wait(2.5);
    BattleModule::PauseBattle();
    // Long enough for an unpaused log to reach the far virus, which must still have its full HP.
    Wait(5);
    EXPECT_EQ(near.HP, 900);
    EXPECT_EQ(far.HP, 1000);
    BattleModule::UnPauseBattle();
    Wait(2.6);
    EXPECT_EQ(far.HP, 900);
    EXPECT_EQ(FieldCount(), 0);
}

TEST_F(FieldTest, ALogThatIsSentJustBeforeAPauseWaitsToo) {
    VirusGo& virus = Stand();
    Fields()
        .CreateMagicFieldGoRollWood(Me(), DICE_FIRE, kForever, Me().view->path.back())
        .Bind<MagicFieldRollWood>(100, 0, 1);
    // No frame passes between the launch and the pause, so the log is stopped before its first
    // update.
    BattleModule::PauseBattle();
    Wait(6);
    BattleModule::UnPauseBattle();
    Wait(6);
    EXPECT_EQ(virus.HP, 900);
}

// Both sides take a turn as the owner, since a reach that is wrong in one direction would show
// from one lane alone. The boss across stands at the same distance along its own lane, where the
// two come closest.
TEST_F(FieldTest, NoFieldReachesABossOnTheOtherLane) {
    for (Fighter* side : {&Me(), &Other()}) {
        VirusGo &own = Stand(0, MONSTER_BOSS_TINY, *side), &across = Stand(0, MONSTER_BOSS_KNIGHT, *side->opponent);
        DropSword(*side, PlaceOf(own));
        Fields()
            .CreateMagicFieldGoSandSwamp(*side, DICE_FIRE, PlaceOf(own), PlaceOf(own), 2)
            .Bind<MagicFieldSandSwamp>();
        Wait(1.8);
        EXPECT_EQ(own.HP, 900);
        EXPECT_EQ(across.HP, 1000);
        EXPECT_TRUE(across.buffs.empty());
        // Clears both bosses before the sides change. The wait after it also outlasts the swamp,
        // which has 0.2 s left.
        for (VirusGo* virus : {&own, &across}) virus->ReturnToPool(VirusGo::DeathReasonEnum::SystemRecycle);
        Wait(0.5);
    }
}

TEST_F(FieldTest, AtomsReachTheLaneFromAnEdgeStationOnly) {
    VirusGo& virus = Stand();
    // The station out of reach comes first, because it leaves the virus at 1000 HP for the second
    // pass.
    for (const auto& [station, hpAfterATurn] : {std::pair{7, 1000}, {2, 250}}) {
        const Vec2 place = Me().Board().diceStations[station]->node.WorldPosition();
        auto& ring = Fields().CreateMagicFieldGoAtomic(Me(), DICE_FIRE, place, kForever, 2, 2);
        ring.atomicsRoot->SetRotation(90);
        ring.SetRoateSpd(2);
        ring.Bind<MagicFieldAtomic>(0.5f, 0);
        Wait(2);
        // The ring was laid for ever, so it has to be taken back by hand before the next one.
        ring.ReturnToPool();
        EXPECT_EQ(virus.HP, hpAfterATurn) << station;
    }
}

TEST_F(FieldTest, StarsAndAssassinsInFlightEndWithTheBattle) {
    const Vec2 place = PlaceOf(Stand());
    auto& volley =
        Fields().CreateMagicFieldGoStarSuper(Me(), DICE_FIRE, {}, kForever).Bind<MagicFieldStarSuper>(0.4f, false);
    for (int i = 0; i < 5; ++i) {
        volley.magicFieldStars.emplace_back(PoolHelper::PopSimple<MagicFieldStar>())->Init(nullptr, 1, 0, 0.4f, 0);
    }
    Wait(2.5);
    // Sent after the wait, so that the assassin is on its way when the battle stops.
    Fields().CreateMagicFieldGoAssassin(Me(), DICE_FIRE, kForever, place, *Other().Board().diceStations[0]);
    ASSERT_EQ(PoolHelper::GetShowingItems<Effect_IV_StarFall>().size(), 2);

    BattleModule::StopBattle();
    EXPECT_TRUE(PoolHelper::GetShowingItemsSimple<MagicFieldStar>().empty());
    EXPECT_TRUE(PoolHelper::GetShowingItems<Effect_IV_StarFall>().empty());
    EXPECT_TRUE(PoolHelper::GetShowingItems<Effect_ID_Assassin>().empty());
    // Nothing is checked after this: the time is for any landing that is still pending to run
    // against the stopped battle and show itself as a failure.
    Wait(5);
}

}  // namespace
