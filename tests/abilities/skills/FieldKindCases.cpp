/*
 * Builds the table of dice kinds whose effect goes beyond a plain bullet hit, mostly through
 * fields laid on the lane. A row holds a kind, the skill parameters to stage it with, and a check
 * that runs on the staged board. The checks compare lost hit points, pace or pips with worked-out
 * numbers. Many waits come in pairs that bracket a change, the first ending just before it and the
 * second just after. A plain hit costs 100 and a default virus has 1,000,000 hit points, so a
 * share of 0.25 shows up as 250,000.
 */
#include "SkillTest.h"
#include "battle/screens/views/FighterView.h"

// The kinds that are defined by the fields that they lay.

namespace {

using enum DiceEnum;
using enum MonsterEnum;
using Ints = std::vector<int>;

// For a field that lasts 3 s and is laid every 2 s.
template <class Field>
void CheckObstacle(SkillTest& t, float pace) {
    // The first two waits bracket the 2 s between fields: nothing at 1.9 s, one field at 2.05 s.
    DiceGo& die = t.Seat();
    t.Wait(1.9);
    EXPECT_TRUE(t.Showing<Field>().empty());
    t.Wait(0.15);
    EXPECT_EQ(t.Showing<Field>().size(), 1u);
    // With the die gone no second field can follow, so the slowdown has to end with the first one,
    // between 2.9 s and 3.1 s.
    die.ReturnToPool();
    const VirusGo& virus = t.SpawnAt(t.AwaitField<Field>().node.WorldPosition());
    t.Wait(2.9);
    EXPECT_EQ(t.Pace(virus), pace);
    t.Wait(0.2);
    EXPECT_EQ(t.Pace(virus), 1);
}

// The loss is read before the virus is killed, and the kill clears the lane for the next call.
int LostToMine(SkillTest& t, DiceGo& die) {
    die.Shot();
    VirusGo& virus = t.SpawnAt(t.AwaitField<MagicFieldGoLandMine>().node.WorldPosition());
    t.Wait(2);
    const int lost = t.Lost(virus);
    t.Kill(virus);
    return lost;
}

// Waits for conditions instead of fixed times, because a virus has to be put under the star after
// it appears and before it lands.
int LostToNextStar(SkillTest& t) {
    t.session.WaitUntil([&] { return !t.Showing<MagicFieldGoStar>().empty(); }, "a star");
    VirusGo& virus = t.SpawnAt(t.Showing<MagicFieldGoStar>().front()->node.WorldPosition());
    t.session.WaitUntil([&] { return t.Lost(virus) > 0; }, "the star to land");
    const int lost = t.Lost(virus);
    t.Kill(virus);
    return lost;
}

}  // namespace

// clang-format off
std::vector<KindCase> FieldKindCases() {
    return {
        {DICE_THORN, {10, 2.5f}, [](SkillTest& t) {
            t.Seat(3).Shot();
            const auto patches = t.Showing<MagicFieldGoThorn>();
            ASSERT_EQ(patches.size(), 3u);
            // Three pips lay three patches. Two are taken away so that the loss comes from a
            // single patch: 3 * 30 = 90.
            patches[1]->ReturnToPool();
            patches[2]->ReturnToPool();
            const VirusGo& virus = t.SpawnAt(t.AwaitField<MagicFieldGoThorn>().node.WorldPosition());
            t.Wait(4);
            EXPECT_EQ(t.Lost(virus), 3 * 30);
        }},
        {DICE_LANDMINE, {0.25f, 0}, [](SkillTest& t) {
            DiceGo& die = t.Seat();
            // The second parameter decides between the two outcomes: at 0 the mine costs 100, at 1
            // it costs the 0.25 share of 1,000,000, which is 250,000.
            die.attackScl = 1;
            EXPECT_EQ(LostToMine(t, die), 100);
            t.SetParams(DICE_LANDMINE, {0.25f, 1});
            EXPECT_EQ(LostToMine(t, t.Seat(1, 0)), 250'000);
        }},
        {DICE_SAND_SWAMP, {3, 2}, [](SkillTest& t) { CheckObstacle<MagicFieldGoSandSwamp>(t, 0.5f); }},
        {DICE_SHIELD, {3, 2}, [](SkillTest& t) { CheckObstacle<MagicFieldGoShield>(t, 0); }},
        {DICE_STAR, {400, 0.25f}, [](SkillTest& t) {
            t.Me().GenStarActiveStations();
            // The marked stations are read after two steps; right after the call above there may
            // be none yet.
            t.Step(2);
            Ints tiles;
            for (const auto& [index, station] : t.Me().starActiveStations) tiles.push_back(index);
            ASSERT_EQ(tiles.size(), 4u);
            t.Seat(1, tiles[0]);
            t.Wait(19.9);
            EXPECT_TRUE(t.Showing<MagicFieldGoStarSuper>().empty());
            EXPECT_EQ(LostToNextStar(t), 400);

            t.Seat(t.kPlain, 5, tiles[1]);
            t.Seat(t.kPlain, 5, tiles[2]);
            t.Seat(2, tiles[3]);
            // Twice the pips of the two star dice, 1 and 2, makes six.
            EXPECT_EQ(PoolHelper::GetShowingItemsSimple<MagicFieldStar>().size(), 2u * (1 + 2));
            // The share is taken from what the flat 400 leaves: 400 + 999,600 / 2 = 500,200.
            EXPECT_EQ(LostToNextStar(t), 400 + (t.kFullHp - 400) / 2) << "the stars of two pips fall first";
            t.Wait(2);
            EXPECT_FALSE(t.Me().starIsPlaying);
        }},
        {DICE_ATOMIC, {0.25f, 2}, [](SkillTest& t) {
            DiceGo& die = t.Seat(1, 2);
            const VirusGo& virus = t.Spawn({.distance = t.Me().view->maxPathDistance / 2});
            t.session.WaitUntil([&] { return t.Lost(virus) > 0; }, "the atom");
            EXPECT_EQ(t.Lost(virus), 250'000);
            t.Wait(2.1);
            // The second blast takes a quarter of the 750,000 that are left, not of the full
            // amount.
            EXPECT_EQ(t.Lost(virus), 250'000 + 187'500);
            die.UpMergeLv();
            ASSERT_EQ(t.Showing<MagicFieldGoAtomic>().size(), 1u);
            EXPECT_EQ(t.Showing<MagicFieldGoAtomic>().front()->num, 2);
            die.ReturnToPool();
            EXPECT_TRUE(t.Showing<MagicFieldGoAtomic>().empty());
        }},
        {DICE_LASER, {300, 0.5f}, [](SkillTest& t) {
            const auto row = t.SpawnRow({6, 5, 3.5f});
            Ints expected(21, 100);
            // Counting from zero, hits 10 and 20 are the strong ones, so ten plain hits come
            // before each. The second virus loses 300 both times, and the third, at 3.5, is out of
            // reach.
            expected[10] = expected[20] = 300;
            EXPECT_EQ(t.Hits(t.Seat(), *row[0], 21), expected);
            EXPECT_EQ(t.Losses({row[1], row[2]}), (Ints{600, 0}));
        }},
        {DICE_HOLY_SWORD, {1, 0.25f, 0}, [](SkillTest& t) {
            DiceGo& die = t.Seat();
            VirusGo& small = t.Spawn();
            EXPECT_EQ(t.Hits(die, small, 1), Ints{500'100});
            // The small virus must go first so that the next shots find the boss, who takes ten
            // plain hits and no extra share.
            t.Kill(small);
            const VirusGo& boss = t.Spawn({.kind = MONSTER_BOSS_TINY, .distance = 5});
            t.Fire(die, 10);
            EXPECT_EQ(t.Lost(boss), 1000);
            t.SetParams(DICE_HOLY_SWORD, {0, 0.25f, 1});
            t.Seat(1, 0);
            t.Wait(6);
            // The new parameters cost the boss a quarter of the 999,000 he has left, 249,750.
            EXPECT_EQ(t.Lost(boss), 1000 + 999'000 / 4);
        }},
        {DICE_ROLL_WOOD, {60, 1}, [](SkillTest& t) {
            DiceGo& die = t.Seat();
            t.Fire(die);
            // Without a virus to shoot at, no log is rolled.
            EXPECT_TRUE(t.Showing<MagicFieldGoRollWood>().empty());
            const auto row = t.SpawnRow({6, 4});
            const float x = row[0]->node.WorldPosition().x;
            t.Fire(die);
            t.Wait(5);
            // The front virus takes the shot and the log, 100 + 60; the one behind takes the log
            // alone.
            EXPECT_EQ(t.Losses(row), (Ints{160, 60}));
            EXPECT_NEAR(row[0]->node.WorldPosition().x, x - 0.2f, 0.005f);
            EXPECT_EQ(t.Pace(*row[0]), 1);
        }},
        {DICE_NUCLEAR, {0.125f, 4}, [](SkillTest& t) {
            const VirusGo& boss = t.Spawn({.kind = MONSTER_BOSS_TINY, .distance = 6});
            const auto row = t.SpawnRow({5, 4.5f});
            t.MergePair(3);
            t.Wait(1);
            // Three pips at 0.125 each take 375,000.
            EXPECT_EQ(t.Lost(boss), 375'000);
            EXPECT_EQ(t.Losses(row), (Ints{t.kFullHp, 0}));
            t.DieAt(1)->ReturnToPool();
            t.MergePair(4);
            t.Wait(1);
            // Four pips at 0.125 would take 500,000 of the remaining 625,000 and leave the boss
            // alive, so his end shows that from four pips on, the second parameter, the blast
            // kills outright.
            EXPECT_TRUE(boss.isRecycled);
        }},
        {DICE_ASSASSIN, {}, [](SkillTest& t) {
            const DiceGo& victim = t.Seat(t.kPlain, 3, 4, t.Other());
            t.MergePair(1);
            t.Wait(0.9);
            EXPECT_EQ(victim.mergeLv, 3);
            t.Wait(0.2);
            EXPECT_EQ(victim.mergeLv, 2);
        }},
    };
}
// clang-format on
