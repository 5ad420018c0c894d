/*
 * Tests skill rules that go beyond what a single kind does: timers under pause and silence, dice
 * that are reused from the pool, effects that must end or move when pips or stations change, and
 * the different aims of some kinds in coop and practice. Parameters are mostly set before the dice
 * are seated, and the results are read from shot intervals, pace, SP and the effects on show.
 * Timed tests stop just short of a moment and then just past it.
 */
#include "SkillTest.h"
#include "abilities/effects/Effects.h"
#include "abilities/skills/SkillModule.h"
#include "abilities/skills/kinds/AddedHurtSkills.h"
#include "app/dice/DiceModule.h"
#include "battle/modes/coop/PVEBattle.h"

namespace {

using enum DiceEnum;

class SkillRulesTest : public SkillTest {};

}  // namespace

TEST_F(SkillRulesTest, AnUnknownSkillIsThePlainOne) {
    for (const int value : {-1, 57}) {
        ISkill& skill = SkillModule::GetSkillOfEnum(static_cast<SkillEnum>(value));
        // Values without a skill of their own yield a plain skill from the pool, which the caller
        // gives back.
        EXPECT_TRUE(skill.As<SkillNormal>());
        skill.ReturnToPool();
    }
}

TEST_F(SkillRulesTest, APowerUpOfPoisonIsWorthItsGainForEachPipAndShot) {
    const float gain = DiceModule::Instance().GetSkillParamOnUpgrade(DICE_POISON, 0);
    ASSERT_GT(gain, 0);
    Stage({.deck = {DICE_POISON}});
    // Four pips multiply the gain, and dividing by their interval of 0.25 s multiplies it by the
    // shots per second.
    EXPECT_EQ(Seat(DICE_POISON, 4, 0).skill->CalcuIncreForUpgrade(), static_cast<int>(gain * 4 / 0.25f));
}

TEST_F(SkillRulesTest, ATimerStandsStillUnderSilenceAndPauseAndKeepsItsWait) {
    StageKind(DICE_MINE, {1, 2});
    const int sp = Sp();
    BattleModule::PauseBattle();
    DiceGo& die = Seat();
    Wait(3);
    // The silence begins before the pause ends, so the timer has no moment to run in between.
    // After 6 s of standing still, 1.9 s are not enough for its 2 s.
    die.Slient();
    BattleModule::UnPauseBattle();
    Wait(3);
    die.ReleaseSlient();
    Wait(1.9);
    EXPECT_EQ(Sp(), sp);

    // The wait under way keeps its 2 s and ends at 2.1 s in all. The following one takes the new 5
    // s, so the next SP comes after 4.7 s more but within 5.1 s.
    SetParams(DICE_MINE, {1, 5});
    die.OnUpUpgradeLv();
    Wait(0.2);
    EXPECT_EQ(Sp(), sp + 1);
    Wait(4.7);
    EXPECT_EQ(Sp(), sp + 1);
    Wait(0.4);
    EXPECT_EQ(Sp(), sp + 2);
}

TEST_F(SkillRulesTest, ADieThatIsReusedBeforeItsStoppedTimerIsSweptStillActs) {
    StageKind(DICE_MINE, {1, 2});
    const int sp = Sp();
    DiceGo& die = Seat();
    die.ReturnToPool();
    // Long enough ago for the pool, although no timer has ticked since.
    die.recycleTime -= 1;
    // Seats dice until the pool hands out the very object that was returned, and gives the others
    // back at once.
    for (int station = 0; &Seat(1, station) != &die; ++station) DieAt(station)->ReturnToPool();
    Wait(2.1);
    // Exactly one SP: the new timer has run, and the old one has not paid as well.
    EXPECT_EQ(Sp(), sp + 1);
}

TEST_F(SkillRulesTest, AGunChangesItsPaceWithItsMode) {
    StageKind(DICE_GUN, {0.25f});
    DiceGo& gun = Seat(6);
    gun.UpMergeLv();
    // The seventh pip switches the gun to a slow pace of 1 s; losing it must restore the 1/6 s of
    // six pips.
    EXPECT_EQ(gun.shotInterval, 1);
    gun.DownMergeLv();
    EXPECT_EQ(gun.shotInterval, 1.0f / 6);
}

TEST_F(SkillRulesTest, AFlameThatLosesAPipInMidRoundGoesOnFading) {
    StageKind(DICE_FLAME, {0.25f, 0});
    DiceGo& flame = Seat(3);
    const VirusGo& virus = Spawn();
    Fire(flame, 2);
    flame.DownMergeLv();
    // The full step still lasts the three shots it began with, so one more hit of 100 follows. The
    // fading steps then take two shots each, after the two pips left.
    EXPECT_EQ(Hits(flame, virus, 4), (std::vector{100, 75, 75, 50}));
}

TEST_F(SkillRulesTest, AStarSeatedWhileNoStationIsMarkedStartsNothing) {
    StageKind(DICE_STAR, {400, 0.25f});
    Me().GenStarActiveStations();
    // Seated without a step after the call above, before the stations are marked.
    Seat();
    EXPECT_FALSE(Me().starIsPlaying);
    EXPECT_TRUE(Showing<MagicFieldGoStarSuper>().empty());
}

TEST_F(SkillRulesTest, ATimeDieLetsGoOfTheDiceOfItsFormerPips) {
    StageKind(DICE_TIME, {0.5f, 1});
    const DiceGo& one = Seat(kPlain, 1, 0, Other());
    const DiceGo& two = Seat(kPlain, 2, 1, Other());
    const auto intervals = [&] { return std::pair(one.shotInterval, two.shotInterval); };
    DiceGo& time = Seat(2);
    time.DownMergeLv();
    // With one pip left, the die slows the rival's one-pip die from 1 s to 2 s and gives the
    // two-pip die its 0.5 s back. Losing the last pip frees both.
    EXPECT_EQ(intervals(), std::pair(2.0f, 0.5f));
    time.DownMergeLv();
    EXPECT_EQ(intervals(), std::pair(1.0f, 0.5f));
}

TEST_F(SkillRulesTest, AGaleThatLeavesInMidFlurryTakesItsWhirlAlong) {
    StageKind(DICE_GALE, {5, 1});
    DiceGo& gale = Seat();
    // The effect exists only during the flurry, so the test waits for it before taking the die
    // away.
    session.WaitUntil([] { return !Showing<Effect_MR_Gale1>().empty(); }, "the whirl");
    EXPECT_TRUE(Showing<Effect_MR_Gale>().empty());
    gale.ReturnToPool();
    EXPECT_TRUE(Showing<Effect_MR_Gale1>().empty());
    EXPECT_EQ(Seat().shotInterval, 1);
}

TEST_F(SkillRulesTest, ASwappedAuraBoostsItsNewNeighboursAndTheOldOnesKeepTheirs) {
    SetParams(DICE_CRITICAL, {0.25f});
    Stage({.deck = {DICE_CRITICAL, DICE_SWITCH, kPlain}});
    const DiceGo& left = Seat(kPlain, 1, 1);
    const DiceGo& right = Seat(kPlain, 1, 13);
    DiceGo& aura = Seat(DICE_CRITICAL, 1, 0);
    // The aura changes places with the switch, from station 0 beside 1 to station 14 beside 13.
    Drop(Seat(DICE_SWITCH, 1, 14), aura);
    EXPECT_EQ(left.attackCrtPr, 0.25f);
    EXPECT_EQ(right.attackCrtPr, 0.25f);
}

TEST_F(SkillRulesTest, InCoopTheKindsThatHarmARivalHelpThePartner) {
    SetParams(DICE_TIME, {0.5f, 1});
    SetParams(DICE_FLOW, {0.3f, 0.125f});
    Stage({.type = BattleType::TEAMWORK_NORMAL,
           .deck = {DICE_TIME, DICE_FLOW, DICE_ASSASSIN, DICE_METASTASIS},
           .otherDeck = {kPlain}});
    const DiceGo& partner = Seat(kPlain, 2, 0, Other());
    VirusGo& virus = Spawn({}, Other());
    Seat(DICE_TIME, 2, 5);
    Seat(DICE_FLOW, 2, 6);
    // The partner's interval is halved from 0.5 s, where a rival's would be doubled. The virus is
    // slowed by 0.125 for each of two pips.
    EXPECT_EQ(partner.shotInterval, 0.25f);
    EXPECT_FLOAT_EQ(Pace(virus), 0.75f);
    // Cleared away so that each lane later holds nothing but the virus that the last merge sends.
    Kill(virus);

    Drop(Seat(DICE_ASSASSIN, 1, 0), Seat(DICE_ASSASSIN, 1, 1));
    Wait(1.1);
    // The merge adds a pip to the partner's die instead of taking one.
    EXPECT_EQ(partner.mergeLv, 3);

    Running<PVEBattle>().Data().wave = 25;
    Drop(Seat(DICE_METASTASIS, 3, 2), Seat(DICE_METASTASIS, 3, 3));
    Wait(1);
    for (const Fighter* side : {&Me(), &Other()}) {
        ASSERT_EQ(side->Lane().size(), 1u);
        EXPECT_EQ(side->FrontVirus()->spValue, side->outMonster->CalcuMonsterSP(MonsterEnum::MONSTER_NORMAL) + 360);
    }
}

TEST_F(SkillRulesTest, InPracticeNothingIsSentToTheOtherSide) {
    Stage({.type = BattleType::PRACTICE, .deck = {DICE_FLOW, DICE_METASTASIS}});
    Seat(DICE_FLOW, 1, 5);
    Drop(Seat(DICE_METASTASIS, 3, 2), Seat(DICE_METASTASIS, 3, 3));
    EXPECT_FALSE(Other().effectFlow);
    EXPECT_TRUE(Other().outMonster->IsClear());
}
