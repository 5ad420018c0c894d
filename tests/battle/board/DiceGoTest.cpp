/*
 * Covers a die's life in battle: how its attack and shot interval are worked out, what neighbours
 * and rivals add, whom it aims at, when it fires and how it finds joined dice. Expected values
 * come from the summary row and from the skills of the dice placed, so changed balance data need
 * not break the tests. Removing a die with ReturnToPool must also withdraw what it gave to others.
 */
#include <set>

#include "abilities/buffs/AfflictionBuffs.h"
#include "abilities/skills/kinds/AuraSkills.h"
#include "abilities/skills/kinds/SkillLunar.h"
#include "abilities/skills/kinds/SpeedSkills.h"
#include "app/dice/DiceModule.h"
#include "battle/board/BarrelGo.h"
#include "battle/board/Muzzle.h"
#include "battle/shots/BulletGo.h"
#include "battle/shots/BulletManager.h"
#include "support/BattleTest.h"

namespace {

using enum DiceEnum;
using DiceGoTest = BattleTest;

TEST_F(DiceGoTest, LevelsPowerUpsAndPipsRaiseTheAttackAndPipsQuickenTheShots) {
    Stage({.deck = {DICE_IRON, DICE_INFECT}, .level = 11});
    DiceGo& iron = Put(DICE_IRON, 4, 0);
    const DiceSummaryBean& row = iron.Summary();
    // Level 11 is ten steps above the first, and four pips are three merges above one. The
    // interval takes the same ten steps and is then divided by the four pips.
    const int unpowered = row.attackBase + 10 * row.attackBaseLvUp + 3 * row.attackBaseMergeLvUp;
    EXPECT_EQ(iron.attack, unpowered);
    EXPECT_FLOAT_EQ(iron.shotInterval, (row.attackSpdBase + 10 * row.attackSpdBaseLvUp) / 4);

    // In the middle of its birth, which must not leave it shrunken.
    Step(2);
    Me().Upgrade(DICE_IRON);
    EXPECT_EQ(iron.attack, unpowered + row.attackBaseUpgradeUp);
    Wait(0.3);
    EXPECT_FLOAT_EQ(iron.node.Scale().x, DiceGo::DICE_SCALE);

    // For this kind the pips leave the interval alone.
    EXPECT_EQ(Put(DICE_INFECT, 5, 1).shotInterval, Put(DICE_INFECT, 1, 2).shotInterval);
    DiceGo& full = Put(DICE_IRON, 7, 3);
    // Seven pips are the most: raising a full die changes nothing, and asking for eight throws.
    full.UpMergeLv();
    EXPECT_EQ(full.mergeLv, 7);
    EXPECT_THROW(Put(DICE_IRON, 8, 4), std::out_of_range);
}

TEST_F(DiceGoTest, OnlyTheBestNeighbourOfEachKindCountsAndItsMarkGoesWithIt) {
    Stage({.deck = {DICE_ICE, DICE_LIGHT, DICE_CRITICAL, DICE_HELL}});
    DiceGo& ice = Put(DICE_ICE, 2, 7);
    const float interval = ice.shotInterval, chance = ice.attackCrtPr;
    // Station 1 touches 7 only at a corner, so even a die of seven pips gives nothing there.
    Put(DICE_LIGHT, 7, 1);
    EXPECT_FALSE(ice.HasBuff());

    const float haste = Put(DICE_LIGHT, 3, 2).skill->As<SkillLight>()->atkSpdScl;
    Put(DICE_LIGHT, 1, 12);
    const float aim = Put(DICE_CRITICAL, 2, 6).skill->As<SkillCritical>()->atkCrtPr;
    const float doom = Put(DICE_HELL, 2, 8).skill->As<SkillHell>()->deathPr;
    // Only the Light die of three pips counts, not the sum with the one at station 12. A haste of
    // 0.25, for example, would turn an interval of 1 into 0.8.
    EXPECT_FLOAT_EQ(ice.shotInterval, interval / (1 + haste));
    EXPECT_FLOAT_EQ(ice.attackCrtPr, chance + aim);
    EXPECT_FLOAT_EQ(ice.attackDeathPr, doom);
    // Four neighbours of three kinds leave three marks.
    EXPECT_EQ(ice.effectNode->ChildCount(), 3);

    for (int station : {2, 12, 6, 8}) DieAt(station)->ReturnToPool();
    EXPECT_EQ(ice.shotInterval, interval);
    EXPECT_EQ(ice.attackCrtPr, chance);
    EXPECT_FALSE(ice.HasBuff());
}

TEST_F(DiceGoTest, AFullMoonAddsToEverythingButNoDieShootsMoreThanTenTimesASecond) {
    Stage({.deck = {DICE_ICE, DICE_LUNAR}});
    DiceGo& ice = Put(DICE_ICE, 1, 0);
    const float interval = ice.shotInterval, chance = ice.attackCrtPr;
    const SkillLunar& moon = *Put(DICE_LUNAR, 7, 1).skill->As<SkillLunar>();
    EXPECT_FLOAT_EQ(ice.shotInterval, interval / (1 + moon.atkSpdScl));
    EXPECT_EQ(ice.attackScl, 0);

    // These two lie away from the ice die, yet as the second and third Lunar dice they turn on the
    // extra speed, critical chance and attack.
    for (int station : {13, 14}) Put(DICE_LUNAR, 1, station);
    EXPECT_FLOAT_EQ(ice.shotInterval, interval / (1 + moon.atkSpdScl + moon.atkSpdSclExtra));
    EXPECT_FLOAT_EQ(ice.attackCrtPr, chance + moon.atkCrtPr);
    EXPECT_EQ(ice.attackScl, moon.atkScl);
    // Seven pips beside the moon would shoot faster still, but the interval stops at 0.1 seconds.
    EXPECT_EQ(Put(DICE_ICE, 7, 2).shotInterval, 0.1f);
}

TEST_F(DiceGoTest, ATimeDieSlowsARivalsDiceOfItsPipsAndHurriesAPartners) {
    for (const auto& [type, sign] : {std::pair{BattleType::PVP_NORMAL, -1}, {BattleType::TEAMWORK_NORMAL, 1}}) {
        Stage({.type = type, .deck = {DICE_ICE}, .otherDeck = {DICE_TIME}});
        DiceGo& same = Put(DICE_ICE, 2, 0);
        DiceGo& other = Put(DICE_ICE, 1, 1);
        const float interval = other.shotInterval;
        const float share = Put(DICE_TIME, 2, 0, Other()).skill->As<SkillTime>()->atkSpdScl;
        // Two pips halve the interval of the one-pip die, which the Time die leaves alone. With a
        // share of 0.2 the rival's sign divides by 0.8 and lengthens it, and the partner's divides
        // by 1.2.
        EXPECT_FLOAT_EQ(same.shotInterval, interval / 2 / (1 + sign * share));
        EXPECT_EQ(other.shotInterval, interval);
    }
}

TEST_F(DiceGoTest, EachKindPicksItsTargetByItsRule) {
    Stage({.deck = {DICE_FIRE, DICE_IRON, DICE_POISON, DICE_INFECT, DICE_BROKEN}});
    // Seats a die just long enough to seek, then clears station 0 for the next call.
    const auto targetOf = [](DiceEnum kind) {
        DiceGo& dice = Put(kind, 1, 0);
        dice.SeekEnermy();
        VirusGo* target = dice.enermy;
        dice.ReturnToPool();
        return target;
    };
    EXPECT_EQ(targetOf(DICE_FIRE), nullptr);

    VirusGo& strongest = Spawn({.hp = 900, .distance = 1});
    // The greater distance is further along the path, so this weaker virus is in front.
    VirusGo& front = Spawn({.hp = 100, .distance = 5});
    EXPECT_EQ(targetOf(DICE_FIRE), &front);
    EXPECT_EQ(targetOf(DICE_IRON), &strongest);

    for (VirusGo* virus : {&front, &strongest}) {
        EXPECT_EQ(targetOf(DICE_POISON), virus);
        EXPECT_EQ(targetOf(DICE_INFECT), virus);
        MonsterBuff::Inflict<MonsterBuffPoison>(*virus, 1, 0.0f, Me());
        MonsterBuff::Inflict<MonsterBuffInfect>(*virus, 1, 1.0f, 0.0f, Me());
    }
    // With both viruses poisoned, Poison falls back to the front one, whereas Infect finds no
    // target.
    EXPECT_EQ(targetOf(DICE_POISON), &front);
    EXPECT_EQ(targetOf(DICE_INFECT), nullptr);

    std::set<VirusGo*> drawn;
    // At even odds, twenty draws would miss one of two viruses about twice in a million runs.
    for (int i = 0; i < 20; ++i) drawn.insert(targetOf(DICE_BROKEN));
    EXPECT_EQ(drawn, (std::set{&front, &strongest}));
}

TEST_F(DiceGoTest, ThePipsFireInTurnOnceAnIntervalUnlessTheDieIsSilenced) {
    Stage({.deck = {DICE_BROKEN}});
    Spawn({.distance = 5});
    DiceGo& dice = Put(DICE_BROKEN, 2, 10);
    const Node& bullets = *BulletManager::instance->parent;
    Step();
    EXPECT_EQ(bullets.ChildCount(), 1);

    // The first step has already fired pip 0, so the two pips go on with 1, 0, 1.
    for (int pip : {1, 0, 1}) {
        const double last = dice.lastShotTime;
        session.WaitUntil([&] { return dice.lastShotTime != last; }, "a shot");
        // A shot waits for the next frame and so comes up to one frame late. Centring on half a
        // frame leaves room on both sides.
        EXPECT_NEAR(dice.lastShotTime - last, dice.shotInterval + Time::kFrameSeconds / 2, Time::kFrameSeconds);
        const Vec2 start = bullets.Children().back()->Require<BulletGo>().startPosInWorld;
        EXPECT_LT(glm::distance(start, dice.barrel->Muzzles()[pip]->node.WorldPosition()), 0.001f);
    }

    dice.Slient();
    Wait(2);
    // The bullets already in flight have landed and no new ones followed.
    EXPECT_EQ(bullets.ChildCount(), 0);
    dice.ReleaseSlient();
    Step();
    EXPECT_EQ(bullets.ChildCount(), 1);
    EXPECT_EQ(dice.effectNode->ChildCount(), 0);
}

TEST_F(DiceGoTest, TheSearchFindsTheDiceThatAreJoinedSideBySide) {
    Stage({.deck = {DICE_FIRE, DICE_ICE}});
    for (int station : {0, 1, 5, 6, 7, 13}) Put(DICE_FIRE, 1, station);
    Put(DICE_ICE, 1, 8);
    // The count leaves out the die itself: 0 joins 1, 5, 6 and 7. Station 13 touches 8, but that
    // holds ice.
    EXPECT_EQ(DieAt(0)->FindNearbyNum(), 4);
    EXPECT_EQ(DieAt(13)->FindNearbyNum(), 0);
    EXPECT_EQ(DieAt(6)->FindNearby(DICE_FIRE, SeekDirection::Up, false), (std::vector{DieAt(7), DieAt(5)}));
    // This search takes direct neighbours of any kind.
    EXPECT_EQ(DieAt(8)->FindNearbyNum4Side(), (std::vector{DieAt(13), DieAt(7)}));
}

}  // namespace
