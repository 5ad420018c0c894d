/*
 * Holds a table of dice kinds, each with the parameters to set and a check that plays it on a
 * staged board. The checks seat dice by pips and station, let time pass or merge, and read
 * intervals, pips, SP or the pace of viruses. Helpers cover what several kinds share: auras, drops
 * on a Mimic and summoning. Random outcomes are repeated until the set of results is as good as
 * complete.
 */
#include <set>

#include "SkillTest.h"
#include "abilities/skills/kinds/SkillSlots.h"
#include "battle/board/slots/SlotsInFighter.h"

// The kinds that are defined by what they do to dice, to the purse or to a whole lane.

namespace {

using enum DiceEnum;
using enum MonsterEnum;

// For an aura of 0.125 a pip. Only the strongest neighbour counts, and only while it is there.
void CheckAura(SkillTest& t, float (*bonusOf)(const DiceGo&)) {
    // Station 7 has 6 and 8 at its sides, while 6 touches 0 at a corner. The dice of 2 and 3 pips
    // offer 0.25 and 0.375, and the larger counts alone. A fourth pip makes it 0.5, and without
    // that die the 0.25 is back.
    const DiceGo& beside = t.Seat(t.kPlain, 1, 7);
    const DiceGo& diagonal = t.Seat(t.kPlain, 1, 0);
    t.Seat(2, 6);
    DiceGo& stronger = t.Seat(3, 8);
    EXPECT_FLOAT_EQ(bonusOf(beside), 0.375f);
    EXPECT_FLOAT_EQ(bonusOf(diagonal), 0);
    stronger.UpMergeLv();
    EXPECT_FLOAT_EQ(bonusOf(beside), 0.5f);
    stronger.ReturnToPool();
    EXPECT_FLOAT_EQ(bonusOf(beside), 0.25f);
}

void ExpectDie(const DiceGo* die, DiceEnum kind, int pips) {
    // A failed `ASSERT` leaves this helper and not the test that called it, so later checks still
    // run.
    ASSERT_TRUE(die);
    EXPECT_EQ(std::pair(die->diceEnum, die->mergeLv), std::pair(kind, pips));
}

// Drops a die of the kind with three pips from station 0 on a Mimic on station 1.
void DropOnMimic(SkillTest& t) {
    DiceGo& from = t.Seat(3, 0);
    t.Drop(from, t.Seat(DICE_MIMIC, 3, 1));
}

// The pips of the dice that merges of two dice with that many have summoned; 0 for a merge that summoned none.
std::set<int> SummonedPips(SkillTest& t, int pips) {
    std::set<int> seen;
    // The merged die on station 1 is removed first, so whatever is left was summoned. If three
    // results are equally likely, 30 merges miss one of them about once in 60,000 runs.
    for (int merge = 0; merge < 30; ++merge) {
        t.MergePair(pips);
        t.DieAt(1)->ReturnToPool();
        seen.insert(t.Me().diceGos.empty() ? 0 : t.Me().diceGos.front()->mergeLv);
        t.Me().RecycleDiceGos();
        t.Step(4);
    }
    return seen;
}

}  // namespace

// clang-format off
std::vector<KindCase> BoardKindCases() {
    return {
        {DICE_CRITICAL, {0.125f}, [](SkillTest& t) { CheckAura(t, [](const DiceGo& d) { return d.attackCrtPr; }); }},
        {DICE_HELL, {0.125f}, [](SkillTest& t) { CheckAura(t, [](const DiceGo& d) { return d.attackDeathPr; }); }},
        {DICE_LIGHT, {0.125f}, [](SkillTest& t) {
            // A bonus b shortens an interval of 1 to 1 / (1 + b), so this turns the interval back
            // into b: 1 / 1.375 gives 0.375.
            CheckAura(t, [](const DiceGo& d) { return 1 / d.shotInterval - 1; });
        }},
        {DICE_LUNAR, {0.125f, 0.375f, 0.25f, 0.5f}, [](SkillTest& t) {
            // Three dice of the kind make the full moon; two or four do not. With two, the die of
            // two pips beside the plain one gives 1 / (1 + 2 * 0.125) = 0.8.
            const DiceGo& beside = t.Seat(t.kPlain, 1, 1);
            const auto numbers = [&] { return std::vector{beside.shotInterval, beside.attackCrtPr, beside.attackScl}; };
            const std::vector<float> newMoon = {0.8f, 0, 0}, fullMoon = {0.5f, 0.25f, 0.5f};
            t.Seat(2, 0);
            t.Seat(1, 12);
            EXPECT_EQ(numbers(), newMoon);
            t.Seat(1, 13);
            EXPECT_EQ(numbers(), fullMoon);
            DiceGo& fourth = t.Seat(1, 14);
            EXPECT_EQ(numbers(), newMoon);
            fourth.ReturnToPool();
            EXPECT_EQ(numbers(), fullMoon);
            t.Me().data->crt = 1;
            EXPECT_EQ(t.Hits(*t.DieAt(1), t.Spawn(), 1), std::vector{150});
        }},
        {DICE_WIND, {0.25f}, [](SkillTest& t) { EXPECT_EQ(t.Seat(2).shotInterval, 0.4f); }},
        {DICE_TIME, {0.5f, 1}, [](SkillTest& t) {
            // A plain die shoots every 1 / pips seconds, so these two start at 0.5 and 0.25. The
            // die of two pips doubles the interval of the opposing die that has as many pips and
            // leaves the other alone.
            const DiceGo& twin = t.Seat(t.kPlain, 2, 0, t.Other());
            const DiceGo& stranger = t.Seat(t.kPlain, 4, 1, t.Other());
            DiceGo& die = t.Seat(2);
            EXPECT_EQ(twin.shotInterval, 1);
            EXPECT_EQ(stranger.shotInterval, 0.25f);
            die.ReturnToPool();
            EXPECT_EQ(twin.shotInterval, 0.5f);
        }},
        {DICE_FLOW, {0.125f, 0.05f}, [](SkillTest& t) {
            const VirusGo& mine = t.Spawn();
            const VirusGo& theirs = t.Spawn({}, t.Other());
            t.Seat(2, 0);
            EXPECT_FLOAT_EQ(t.Pace(theirs), 1.25f);
            t.Seat(5, 1);
            EXPECT_FLOAT_EQ(t.Pace(theirs), 1.4f);
            EXPECT_EQ(t.Pace(mine), 1);
            t.DieAt(1)->ReturnToPool();
            // The effect belongs to the lane and not to one die: it outlives the first die taken
            // away and ends with the last.
            EXPECT_TRUE(t.Other().effectFlow);
            t.DieAt(0)->ReturnToPool();
            EXPECT_EQ(t.Pace(theirs), 1);
            EXPECT_FALSE(t.Other().effectFlow);
        }},
        {DICE_SLOTS, {4, 3, 12, 0.25f}, [](SkillTest& t) {
            const auto* skill = t.Seat(2, 0).skill->As<SkillSlots>();
            t.Seat(2, 1);
            // This die does not count towards the set: with 2, 2 and 7 pips the slots stand still,
            // and the third die of two pips starts them.
            EXPECT_EQ(t.Seat(7, 2).skill->As<SkillSlots>()->damageScl, 1);
            EXPECT_FALSE(t.Me().slots->isSlotsRunning);
            t.Seat(2, 3);
            EXPECT_TRUE(t.Me().slots->isSlotsRunning);
            EXPECT_EQ(std::pair(skill->maxAtkSpdDuration, skill->crtPrDuration), std::pair(4.0f, 12.0f));
            EXPECT_EQ(std::pair(skill->randomMergeLvUpNum, skill->damageScl), std::pair(3, 0.25f));
            t.DieAt(1)->ReturnToPool();
            EXPECT_FALSE(t.Me().slots->isSlotsRunning);
        }},
        {DICE_BLIZZARD, {0.1f, 2}, [](SkillTest& t) {
            const auto row = t.SpawnRow({8, 1});
            t.Seat(2);
            t.Wait(1.9);
            // Two pips take 2 * 0.1 off the pace every 2 s, and the samples come just before each
            // step. The fourth would be 0.4 but stops at the floor of 0.5.
            for (const float pace : {1.0f, 0.8f, 0.6f, 0.5f}) {
                for (const VirusGo* virus : row) EXPECT_FLOAT_EQ(t.Pace(*virus), pace);
                t.Wait(2);
            }
        }},
        {DICE_MINE, {7.9f, 2}, [](SkillTest& t) {
            const int sp = t.Sp();
            t.Seat();
            // By 5.9 s it has paid at 2 and 4 s. Each payment of 7.9 is cut to 7, which makes 14;
            // cutting the sum instead would give 15.
            t.Wait(5.9);
            EXPECT_EQ(t.Sp() - sp, 14);
        }},
        {DICE_GALE, {1, 2}, [](SkillTest& t) {
            const DiceGo& die = t.Seat(2);
            t.Wait(0.5);
            // The samples fall in the middle of each second: two calm ones at the usual 0.5, then
            // one at 0.05, and round again.
            for (const float interval : {0.5f, 0.5f, 0.05f, 0.5f, 0.5f, 0.05f}) {
                EXPECT_EQ(die.shotInterval, interval);
                t.Wait(1);
            }
        }},
        {DICE_TYPHOON, {2, 1, 1}, [](SkillTest& t) {
            const DiceGo& die = t.Seat(2);
            t.Wait(0.5);
            const std::pair calm{0.5f, 0.0f}, storm{0.05f, 0.0f}, peak{0.05f, 1.0f};
            // A round takes four seconds: two calm, one storm, one peak that adds a critical
            // chance of 1. The last three samples show it starting over.
            for (const auto& phase : {calm, calm, storm, peak, calm, calm, storm}) {
                EXPECT_EQ(std::pair(die.shotInterval, die.attackCrtPr), phase);
                t.Wait(1);
            }
        }},
        {DICE_GROWTH, {3}, [](SkillTest& t) {
            t.Seat(6, 0);
            t.Seat(7, 1);
            t.Wait(2.9);
            ExpectDie(t.DieAt(0), DICE_GROWTH, 6);
            // Passes the 3 s mark. The die of six pips grows to seven, while the one that already
            // had seven is left as it was, for there is no higher step.
            t.Wait(0.2);
            EXPECT_EQ(t.DieAt(0)->mergeLv, 7);
            ExpectDie(t.DieAt(1), DICE_GROWTH, 7);
        }},
        {DICE_GROWTH_HALF, {2, 0}, [](SkillTest& t) {
            DiceGo& die = t.Seat(2, 0);
            t.Wait(5);
            // The parameters change at 5 s, in the middle of the round from 4 to 6 s. Growth at 6
            // s shows that the running round keeps its old length of 2 s, rather than taking the
            // new 100, and uses the new chance of 1.
            t.SetParams(DICE_GROWTH_HALF, {100, 1});
            die.OnUpUpgradeLv();
            t.Wait(0.9);
            ExpectDie(t.DieAt(0), DICE_GROWTH_HALF, 2);
            t.Wait(0.3);
            EXPECT_EQ(t.DieAt(0)->mergeLv, 3);
        }},
        {DICE_SUMMONER, {}, [](SkillTest& t) {
            EXPECT_EQ(SummonedPips(t, 1), std::set{1});
            // A merge of fours may summon anything from one pip up to one below its own.
            EXPECT_EQ(SummonedPips(t, 4), (std::set{1, 2, 3}));
        }},
        {DICE_SUMMONER_HALF, {0.5f}, [](SkillTest& t) { EXPECT_EQ(SummonedPips(t, 4), (std::set{0, 1})); }},
        {DICE_SACRIFICE, {5}, [](SkillTest& t) {
            const int sp = t.Sp();
            DropOnMimic(t);
            // Each die given up pays 5 a pip: 3 pips make 15, and the two dice of 2 pips below
            // make 20. The last case pays 30, for the six pips the die had before it lost one. A
            // die that is merely returned to the pool adds nothing.
            EXPECT_EQ(t.Sp() - sp, 15);
            t.DieAt(1)->ReturnToPool();
            t.MergePair(2);
            EXPECT_EQ(t.Sp() - sp, 15 + 20);
            t.Seat(6).DownMergeLv();
            EXPECT_EQ(t.Sp() - sp, 15 + 20 + 30);
        }},
        {DICE_METASTASIS, {1.5f, 0}, [](SkillTest& t) {
            t.Spawn({.hp = 300, .distance = 3}, t.Other());
            t.Spawn({.hp = 1000, .distance = 2}, t.Other());
            t.Spawn({.kind = MONSTER_FAST, .hp = 5000, .distance = 1}, t.Other());
            t.MergePair(4);
            const VirusGo& sent = *t.Other().Lane().back();
            EXPECT_EQ(sent.monsterEnum, MONSTER_METASTASIS);
            // This works out as 1.5 * 8 pips * 1000 HP. Neither the 300 of the virus in front nor
            // the 5000 of the fast one is the base.
            EXPECT_EQ(sent.HP.ToString(), "12000");
            EXPECT_EQ(sent.speedBase, 0.6f);
        }},
        {DICE_JOKER, {}, [](SkillTest& t) {
            // The dropped die turns into a copy of its target and stays on its own station, while
            // the target is unchanged.
            DropOnMimic(t);
            ExpectDie(t.DieAt(0), DICE_MIMIC, 3);
            ExpectDie(t.DieAt(1), DICE_MIMIC, 3);
        }},
        {DICE_JOKER_HALF, {0}, [](SkillTest& t) {
            DropOnMimic(t);
            // With a chance of 0 the copy comes out one pip lower.
            ExpectDie(t.DieAt(0), DICE_MIMIC, 2);
            ExpectDie(t.DieAt(1), DICE_MIMIC, 3);
        }},
        {DICE_SWITCH, {}, [](SkillTest& t) {
            DropOnMimic(t);
            ExpectDie(t.DieAt(0), DICE_MIMIC, 3);
            ExpectDie(t.DieAt(1), DICE_SWITCH, 3);
        }},
        {DICE_SUPPLEMENT, {}, [](SkillTest& t) {
            DropOnMimic(t);
            EXPECT_FALSE(t.DieAt(0));
            ExpectDie(t.DieAt(1), DICE_MIMIC, 4);
        }},
        {DICE_MIMIC, {}, [](SkillTest& t) {
            std::set<DiceEnum> results;
            // If the five kinds are equally likely, 60 merges miss one of them about 8 times in a
            // million.
            for (int merge = 0; merge < 60; ++merge) {
                DiceGo& mimic = t.Seat(3, 0);
                t.Drop(mimic, t.Seat(t.kPlain, 3, 1));
                EXPECT_EQ(t.DieAt(1)->mergeLv, 4);
                results.insert(t.DieAt(1)->diceEnum);
                t.Me().RecycleDiceGos();
                t.Step(4);
            }
            EXPECT_EQ(results.size(), 5u) << "any kind of the deck";
        }},
    };
}
// clang-format on
