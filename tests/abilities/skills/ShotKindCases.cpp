/*
 * Builds the table of dice kinds that show their nature in the hits of their bullets: splashes,
 * chains, afflictions, and damage that depends on the target, the board or earlier shots. A row
 * holds a kind, its parameters and a check. The checks seat dice, place viruses at given distances
 * along the lane and shoot. They then read the loss hit by hit, or summed up for a row of viruses,
 * front first. The usual hit is 100, and whatever differs from it is the work of the skill.
 */
#include <set>

#include "SkillTest.h"

// The kinds that are defined by what their bullets do.

namespace {

using enum DiceEnum;
using enum MonsterEnum;
using Ints = std::vector<int>;

// The bonus grows by a larger step with each merge: 10, then 20, then 30, which gives 110, 130 and
// 160. The shooting die takes no part in the merges, and the merged die is removed so that the
// next pair finds its stations free.
void CheckCombo(SkillTest& t) {
    DiceGo& die = t.Seat();
    VirusGo& virus = t.Spawn();
    for (const int damage : {100, 110, 130, 160}) {
        EXPECT_EQ(t.Hits(die, virus, 1), Ints{damage});
        t.MergePair(1);
        t.DieAt(1)->ReturnToPool();
    }
}

}  // namespace

// clang-format off
std::vector<KindCase> ShotKindCases() {
    return {
        {DICE_FIRE, {30}, [](SkillTest& t) {
            const auto row = t.SpawnRow({5, 4.7f, 4.5f});
            t.Fire(t.Seat());
            // The splash of 30 reaches the virus 0.3 behind but not the one 0.5 behind, and it is
            // not added to the target's own 100.
            EXPECT_EQ(t.Losses(row), (Ints{100, 30, 0}));
        }},
        {DICE_ELECT, {90}, [](SkillTest& t) {
            const auto row = t.SpawnRow({5, 4, 3, 2});
            t.Fire(t.Seat());
            // The target takes the shot and the full 90. The next two links get 70% and 30% of it,
            // 63 and 27, and the fourth virus nothing.
            EXPECT_EQ(t.Losses(row), (Ints{190, 63, 27, 0}));
        }},
        {DICE_REMODELED_ELECT, {20}, [](SkillTest& t) {
            const auto row = t.SpawnRow({5, 4, 3, 2});
            t.Fire(t.Seat(3));
            // This chain does not weaken from link to link, and three pips do not multiply its 20.
            EXPECT_EQ(t.Losses(row), (Ints{120, 20, 20, 0}));
        }},
        {DICE_POISON, {2.9f}, [](SkillTest& t) {
            const auto row = t.SpawnRow({5, 4});
            t.Fire(t.Seat(3), 2);
            t.Wait(1.3);
            // The second shot goes to the virus that is not poisoned yet. A dose is 6, the whole
            // part of 2.9 times three pips; the first virus has had two doses and the second one.
            EXPECT_EQ(t.Losses(row), (Ints{100 + 2 * 6, 100 + 6}));
        }},
        {DICE_ICE, {0.1f}, [](SkillTest& t) {
            DiceGo& die = t.Seat(2);
            const VirusGo& virus = t.Spawn();
            // Two pips take 0.2 off the pace per hit, down to a floor of 0.5.
            for (const float pace : {0.8f, 0.6f, 0.5f, 0.5f}) {
                t.Fire(die);
                EXPECT_FLOAT_EQ(t.Pace(virus), pace);
            }
        }},
        {DICE_CRACK, {0.25f}, [](SkillTest& t) {
            const VirusGo& virus = t.Spawn();
            // The crack already raises the hit that makes it, does not add up, and serves a plain
            // die too.
            EXPECT_EQ(t.Hits(t.Seat(), virus, 2), (Ints{125, 125}));
            EXPECT_EQ(t.Hits(t.Seat(t.kPlain, 1, 0), virus, 1), Ints{125});
        }},
        {DICE_TELEPORT, {1}, [](SkillTest& t) {
            DiceGo& die = t.Seat();
            const VirusGo& virus = t.Spawn({.distance = 5});
            t.Fire(die);
            EXPECT_EQ(t.Pace(virus), 0);
            t.Wait(1);
            // A newly spawned virus marks the start of the lane to compare with.
            EXPECT_LT(glm::distance(virus.node.WorldPosition(), t.Spawn().node.WorldPosition()), 0.01f);
            t.Fire(die);
            EXPECT_EQ(t.Pace(virus), 1) << "a small virus falls for it once";
        }},
        {DICE_INFECT, {2.9f, 2.5f}, [](SkillTest& t) {
            const auto row = t.SpawnRow({5, 4.9f, 2});
            t.Fire(t.Seat(3));
            t.Kill(*row[0]);
            t.Wait(5);
            // Here the product is cut, not the factor: 2.9 * 3 = 8.7 gives 8, taken three times
            // from the cloud.
            EXPECT_EQ(t.Losses({row[1], row[2]}), (Ints{3 * 8, 0}));
        }},
        {DICE_LOCK, {1, 2}, [](SkillTest& t) {
            const VirusGo& virus = t.Spawn({.distance = 5});
            t.Fire(t.Seat(), 3);
            EXPECT_EQ(t.Pace(virus), 0);
            t.Wait(0.6);
            EXPECT_EQ(t.Pace(virus), 1) << "later hits do not prolong the lock";
        }},
        {DICE_ABSORB, {3, 2}, [](SkillTest& t) {
            const int sp = t.Sp();
            t.Spawn();
            t.Fire(t.Seat(), 2);
            // The second hit on a drained virus pays nothing extra. Two more drains, 2 s apart,
            // then bring the total to 9.
            EXPECT_EQ(t.Sp() - sp, 3);
            t.Wait(4);
            EXPECT_EQ(t.Sp() - sp, 9);
        }},
        {DICE_DEATH, {1}, [](SkillTest& t) {
            const VirusGo& tiny = t.Spawn({.kind = MONSTER_BOSS_TINY, .distance = 5});
            const VirusGo& snake = t.Spawn({.kind = MONSTER_BOSS_SNAKE, .distance = 4});
            t.Fire(t.Seat(), 2);
            // The first shot kills the tiny boss outright; the snake is exempt and loses the plain
            // 100 to the second.
            EXPECT_TRUE(tiny.isRecycled);
            EXPECT_EQ(t.Lost(snake), 100);
        }},
        {DICE_BROKEN, {}, [](SkillTest& t) {
            const auto row = t.SpawnRow({5, 4});
            t.Fire(t.Seat(), 20);
            // The target of a shot is random, so the test fixes the sum of the 20 hits and asks
            // that both viruses get some.
            EXPECT_EQ(t.Lost(*row[0]) + t.Lost(*row[1]), 2000);
            EXPECT_GT(std::min(t.Lost(*row[0]), t.Lost(*row[1])), 0);
        }},
        {DICE_IRON, {2.5f}, [](SkillTest& t) {
            DiceGo& die = t.Seat();
            for (const auto& [monster, damage] : {std::pair{MONSTER_NORMAL, 100}, {MONSTER_CLONE, 100},
                                                  {MONSTER_BOSS_TINY, 250}, {MONSTER_METASTASIS, 250}}) {
                VirusGo& virus = t.Spawn({.kind = monster});
                EXPECT_EQ(t.Hits(die, virus, 1), Ints{damage});
                t.Kill(virus);
            }
        }},
        {DICE_ENERGY, {0.25f}, [](SkillTest& t) {
            t.Me().data->spBalance = 203;
            // A quarter of 203 is 50.75, of which 50 count.
            EXPECT_EQ(t.Hits(t.Seat(), t.Spawn(), 1), Ints{150});
        }},
        {DICE_GAMBLE, {}, [](SkillTest& t) {
            t.Me().data->crt = 0.025f;
            const Ints hits = t.Hits(t.Seat(), t.Spawn(), 30);
            // The set drops the order and the repeats: 30 hits have to show all three values and
            // no other.
            EXPECT_EQ(std::set(hits.begin(), hits.end()), (std::set{101, 102, 103}));
        }},
        {DICE_WAVE, {10}, [](SkillTest& t) {
            DiceGo& die = t.Seat();
            for (const auto& [distance, damage] : {std::pair{1.19f, 101}, {2.55f, 120}}) {
                // Placed straight above the die, since the distance between die and virus sets the
                // damage, not the way along the lane.
                VirusGo& virus = t.SpawnAt(die.node.WorldPosition() + Vec2{0, distance});
                EXPECT_EQ(t.Hits(die, virus, 1), Ints{damage});
                t.Kill(virus);
            }
        }},
        {DICE_GEAR, {0.25f}, [](SkillTest& t) {
            DiceGo& die = t.Seat(1, 0);
            const VirusGo& virus = t.Spawn();
            for (const int station : {1, 6, 14}) t.Seat(1, station);
            // The gears on stations 1 and 6 add 25 each, and the one on 14 has no link to them.
            // Without the die on 1 the one on 6 is cut off as well, so the next hit is a plain
            // 100.
            EXPECT_EQ(t.Hits(die, virus, 1), Ints{150});
            t.DieAt(1)->ReturnToPool();
            EXPECT_EQ(t.Hits(die, virus, 1), Ints{100});
        }},
        {DICE_COMBO, {10}, [](SkillTest& t) {
            CheckCombo(t);
            // The merges above must not touch the counter of the other combo kind, which still
            // stands at 1.
            EXPECT_EQ(t.Me().data->comboHalfCount, 1);
        }},
        {DICE_COMBO_HALF, {10}, [](SkillTest& t) {
            CheckCombo(t);
            EXPECT_EQ(t.Me().data->comboCount, 1);
        }},
        {DICE_ARROW, {70}, [](SkillTest& t) {
            // In every round of five the last shot does the parameter's 70 in place of the usual
            // 100.
            EXPECT_EQ(t.Hits(t.Seat(), t.Spawn(), 10), (Ints{100, 100, 100, 100, 70, 100, 100, 100, 100, 70}));
        }},
        {DICE_GUN, {0.25f}, [](SkillTest& t) {
            const auto row = t.SpawnRow({5, 4, 3, 2});
            t.Fire(t.Seat(2, 0));
            t.Fire(t.Seat(3, 1));
            EXPECT_EQ(t.Losses(row), (Ints{200, 100, 100, 0}));
            DiceGo& sniper = t.Seat(7);
            t.Fire(sniper);
            EXPECT_TRUE(row[0]->isRecycled);
            // Seven pips kill a small virus in one shot, but cost a boss 100 and a quarter of
            // 1,000,000. At 6 he stands ahead of what is left of the row.
            EXPECT_EQ(t.Hits(sniper, t.Spawn({.kind = MONSTER_BOSS_TINY, .distance = 6}), 1), Ints{250'100});
        }},
        {DICE_FLAME, {0.25f, 0.5f}, [](SkillTest& t) {
            const auto row = t.SpawnRow({5, 4.8f});
            DiceGo& die = t.Seat(2);
            // A step lasts as many shots as the die has pips, here two, and each step burns 0.25
            // lower until a shot does nothing.
            EXPECT_EQ(t.Hits(die, *row[0], 9), (Ints{100, 100, 75, 75, 50, 50, 25, 25, 0}));
            // The neighbour gets half of each hit, cut to whole numbers: 37.5 counts as 37 and
            // 12.5 as 12.
            EXPECT_EQ(t.Lost(*row[1]), 2 * (50 + 37 + 25 + 12));
            EXPECT_FALSE(die.isFlaming);
        }},
        {DICE_SOLAR, {40, 0.25f, 1}, [](SkillTest& t) {
            // The second virus is out of reach until the splash has widened.
            const auto row = t.SpawnRow({5, 4.35f});
            DiceGo& die = t.Seat();
            EXPECT_EQ(die.shotInterval, 0.5f);
            EXPECT_EQ(t.Hits(die, *row[0], 4), (Ints{100, 100, 125, 125}));
            // A second die of the kind puts the first to sleep, which doubles its interval.
            t.Seat(1, 0);
            EXPECT_EQ(die.shotInterval, 1);
            EXPECT_EQ(t.Hits(die, *row[0], 1), Ints{150}) << "it heats up while asleep too";
            // The splash is 40 * 1.25 = 50 for the two hits of 125. The hit of 150 adds none, as
            // the die is asleep.
            EXPECT_EQ(t.Lost(*row[1]), 2 * 50);
            t.Kill(*row[0]);
            // The heat belongs to the target and starts again from 100 on the next one.
            EXPECT_EQ(t.Hits(die, *row[1], 1), Ints{100});
        }},
    };
}
// clang-format on
