/*
 * Follows a run of three Slots dice from its start through the prize to the new dice that replace
 * them. A run pays out after 20 seconds of battle time, so the waits stop just short of that
 * moment and then step just past it. Setting slotsMode after the third die is seated fixes the
 * prize.
 */
#include "abilities/skills/kinds/SkillSlots.h"
#include "battle/board/slots/SlotsInFighter.h"
#include "battle/board/slots/VerticalSlotsLine.h"
#include "support/BattleTest.h"

namespace {

using enum DiceEnum;
using enum DiceSlotsType;

class SlotsInFighterTest : public BattleTest {
protected:
    SlotsInFighterTest() { Stage({.deck = {DICE_SLOTS, DICE_ICE}}); }

    static SlotsInFighter& Machine() { return *Me().slots; }
    static size_t ReelCount() { return Me().Board().node.GetAllInChildren<VerticalSlotsLine>().size(); }

    // Seats three Slots dice on the first stations, and rigs their run.
    static const SkillSlots& Spin(DiceSlotsType prize) {
        for (int station : {0, 1, 2}) Put(DICE_SLOTS, 2, station);
        Machine().slotsMode = prize;
        return *DieAt(0)->skill->As<SkillSlots>();
    }
};

TEST_F(SlotsInFighterTest, ExactlyThreeOfEqualPipsStartARunAndLosingOneBreaksItOff) {
    Put(DICE_SLOTS, 3, 5);
    for (int station : {0, 1}) Put(DICE_SLOTS, 2, station);
    EXPECT_FALSE(Machine().isSlotsRunning);
    Put(DICE_SLOTS, 2, 2);
    EXPECT_EQ(ReelCount(), 3u);

    // A fourth equal die joins during the run. Losing one of the spinning dice then clears the
    // reels, although three equal dice remain.
    Put(DICE_SLOTS, 2, 3);
    const Lease<DiceGo> survivor = DieAt(1);
    DieAt(0)->ReturnToPool();
    EXPECT_EQ(ReelCount(), 0u);
    EXPECT_EQ(survivor->barrelNode->alpha, 1);
    // That makes four.
    Put(DICE_SLOTS, 2, 4);
    EXPECT_FALSE(Machine().isSlotsRunning);
    // Longer than a full run, so the survivor would be gone if the broken run still went on.
    Wait(40);
    EXPECT_TRUE(survivor);
}

TEST_F(SlotsInFighterTest, TheSpeedPrizeWaitsOutAPauseCoversLatecomersAndEndsWithNewDice) {
    DiceGo& early = Put(DICE_ICE, 2, 10);
    const float interval = early.shotInterval;
    const float seconds = Spin(MAX_ATK_SPD).maxAtkSpdDuration;
    const Lease<DiceGo> spinner = DieAt(0);
    BattleModule::PauseBattle();
    Wait(5);
    BattleModule::UnPauseBattle();
    // The five paused seconds do not count towards the 20.
    Wait(19.9);
    EXPECT_EQ(early.shotInterval, interval);
    Wait(0.2);
    // The prize replaces the interval by 0.1 seconds divided by the pips, which goes below the
    // usual limit of 0.1.
    EXPECT_EQ(early.shotInterval, 0.1f / 2);
    DiceGo& late = Put(DICE_ICE, 4, 11);
    EXPECT_EQ(late.shotInterval, 0.1f / 4);

    Wait(seconds);
    EXPECT_EQ(early.shotInterval, interval);
    EXPECT_FALSE(late.HasBuff());
    EXPECT_FALSE(spinner);
    for (int station : {0, 1, 2}) EXPECT_EQ(DieAt(station)->mergeLv, 2);
}

TEST_F(SlotsInFighterTest, TheCriticalPrizeEndsEarlyWithOneOfTheThree) {
    DiceGo& ice = Put(DICE_ICE, 1, 10);
    const float chance = ice.attackCrtPr;
    Spin(CRT_PR_UP);
    Wait(20.1);
    EXPECT_FLOAT_EQ(ice.attackCrtPr, chance + 0.5f);
    DieAt(2)->ReturnToPool();
    EXPECT_EQ(ice.attackCrtPr, chance);
}

TEST_F(SlotsInFighterTest, TheDamagePrizeTakesItsShareOfEveryVirus) {
    // Without critical hits or shots from the dice, the strike alone changes the hit points. It
    // falls about 22 seconds after the start.
    Me().data->crtPr = 0;
    const float share = Spin(DAMAGE).damageScl;
    for (DiceGo* dice : Me().diceGos) dice->Slient();
    const std::array viruses = {&Spawn({.hp = 1000}), &Spawn({.hp = 50'000})};
    Wait(21.9);
    EXPECT_EQ(viruses[0]->HP, 1000);
    session.WaitUntil([&] { return viruses[0]->HP != 1000; }, "the strike", 0.2);
    EXPECT_EQ(viruses[0]->HP, 1000 - BigInt(1000) * share);
    EXPECT_EQ(viruses[1]->HP, 50'000 - BigInt(50'000) * share);
}

TEST_F(SlotsInFighterTest, TheGrowthPrizeRaisesOtherDice) {
    for (int station = 5; station < 15; ++station) Put(DICE_ICE, 4, station);
    const int raised = Spin(MERGE_LV_UP).randomMergeLvUpNum;
    Wait(20.1);
    EXPECT_EQ(std::ranges::count(Me().diceGos, 5, &DiceGo::mergeLv), raised);
    // The new dice that took the place of the three keep two pips, so the prize passed them by.
    EXPECT_EQ(std::ranges::count(Me().diceGos, 2, &DiceGo::mergeLv), 3);
}

TEST_F(SlotsInFighterTest, ARunThatStartsAsAnotherEndsPaysOutToo) {
    // With Slots as the only item, the three replacement dice are Slots too and start the next run
    // by themselves. It pays out about 40 seconds in, between the checks at 39.9 and 40.1.
    Me().data->SetItems({Me().ItemOfDice(DICE_SLOTS)});
    Spin(MERGE_LV_UP);
    Wait(20.1);
    Machine().slotsMode = CRT_PR_UP;
    Wait(19.8);
    EXPECT_FALSE(Machine().isBuffRunning);
    Wait(0.2);
    EXPECT_TRUE(Machine().isBuffRunning);
}

}  // namespace
