/*
 * Checks what a fighter does with its SP, dice and lane: buying, powering up, merging, choosing
 * targets, judging danger and keeping damage statistics. The tests put dice and viruses on a
 * staged battle and read the fighter's state directly, so most expected values follow from the
 * amounts given in the test. Where a rule differs between a duel, practice and co-op, the same
 * steps run again in another battle type.
 */
#include <gmock/gmock.h>

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "battle/screens/views/FighterView.h"
#include "battle/stats/DPSManager.h"
#include "framework/events/EventManager.h"
#include "support/BattleTest.h"

namespace {

using enum DiceEnum;
using enum MonsterEnum;
using testing::HasSubstr;

class FighterTest : public BattleTest {
public:
    // Has to be public: a test body is a subclass, and C++ does not let it form a pointer to a
    // protected member through the name of the base class.
    void CountHint() { ++hints; }

    int hints = 0;
};

TEST_F(FighterTest, EachDieCostsTenMoreAndFourPowerUpsReachTheTop) {
    Stage({.deck = {DICE_FIRE}, .otherDeck = {DICE_SLOTS}});
    EXPECT_NO_THROW(Other().Upgrade(DICE_SLOTS)) << "a kind that cannot be collected";

    while (Me().CanBuy()) Me().BuyDice();
    // The starting balance of 100 pays for 10 + 20 + 30 + 40, which leaves nothing for the fifth
    // die at 50.
    EXPECT_EQ(Me().diceGos.size(), 4u);
    EXPECT_EQ(Me().data->spBalance, 0);
    EXPECT_EQ(Me().BuyCost(), 50);

    Me().RecycleDiceGos();
    const DiceGo& die = Put(DICE_FIRE, 1, 7);
    const int firstAttack = die.attack;
    // Four power-ups take the kind from level 1 to 5 and cost 1400 together. The 100 left over
    // would have paid for a first power-up, but at the top the cost is -1, as it is for a kind
    // outside the deck.
    Me().UpdateSPBalance(1500);
    while (Me().CanUpgrade(DICE_FIRE)) Me().Upgrade(DICE_FIRE);
    EXPECT_EQ(Me().data->spBalance, 100);
    EXPECT_EQ(Me().ItemOfDice(DICE_FIRE).upgradeLv, 5);
    EXPECT_GT(die.attack, firstAttack);
    EXPECT_EQ(Me().UpgradeCost(DICE_FIRE), -1);
    EXPECT_EQ(Me().UpgradeCost(DICE_STAR), -1);

    // With this much SP it is the board that ends the loop: it is full at 15 dice, including the
    // one put there above.
    Me().UpdateSPBalance(100'000);
    while (Me().CanBuy()) Me().BuyDice();
    EXPECT_EQ(Me().diceGos.size(), 15u);
}

TEST_F(FighterTest, AVirusPaysWhenKilledOrArrivedAndOutsideADuelPaysBothSides) {
    for (const BattleType type : {BattleType::PVP_NORMAL, BattleType::PRACTICE, BattleType::TEAMWORK_NORMAL}) {
        SCOPED_TRACE(EnumName(type));
        Stage({.type = type});
        Kill(Spawn({.sp = 7}));
        Spawn({.sp = 1000});
        // Recycling takes a virus off the lane without a kill or an arrival, so its 1000 SP must
        // not show up in the balance.
        Me().outMonster->RecycleMonsters();
        int paid = 7;
        // Left out in co-op, where an arrival ends the run. The player therefore ends with 100 + 7
        // + 20 = 127 in a duel or practice, and with 107 in co-op.
        if (type != BattleType::TEAMWORK_NORMAL) {
            Spawn({.distance = 9.9f, .speed = 1, .sp = 20});
            Wait(1);
            paid += 20;
        }
        EXPECT_TRUE(Me().Lane().empty());
        EXPECT_EQ(Me().data->spBalance, 100 + paid);
        EXPECT_EQ(Other().data->spBalance, type == BattleType::PVP_NORMAL ? 100 : 100 + paid);
    }
}

TEST_F(FighterTest, ThePowerUpLessonsGiftsAddUp) {
    Stage({.deck = {DICE_FIRE}});
    EventManager::RemoveEvent(EventID::VIRUS_DEAD);
    EventManager::AddEvent(EventID::VIRUS_DEAD, this, &FighterTest::CountHint);
    PlayerData::counterInfo().GuideStepID = 40;
    PlayerData::counterInfo().SkipGuide = false;
    Me().UpdateSPBalance(1);
    EXPECT_EQ(hints, 0) << "there is no die to power up yet";

    Put(DICE_FIRE, 1, 0);
    // The player's own changes bring the balance to 100 + 1 + 1 - 1 + 1 = 102, so the other 200
    // are the gifts that came with the two hints.
    for (const int sp : {1, -1, 1}) Me().UpdateSPBalance(sp);
    Other().UpdateSPBalance(1);
    EXPECT_EQ(hints, 2);
    EXPECT_EQ(Me().data->spBalance, 302);
}

TEST_F(FighterTest, ARefusedMergeChangesNothingAndSaysWhy) {
    Stage({.deck = {DICE_FIRE, DICE_ICE}});
    DiceGo& fire = Put(DICE_FIRE, 1, 0);
    Me().DoMerge(fire, Put(DICE_ICE, 1, 1));
    EXPECT_THAT(session.Tree(), HasSubstr(MultiLanguageUtil::Get(TextId::MergeNeedsSameKind)));
    Me().DoMerge(fire, Put(DICE_FIRE, 2, 2));
    EXPECT_THAT(session.Tree(), HasSubstr(MultiLanguageUtil::Get(TextId::MergeNeedsSamePips)));
    // Kind and pips match here, so it takes a separate check to stop a die from merging with
    // itself and vanishing.
    Me().DoMerge(fire, fire);
    EXPECT_EQ(Me().diceGos.size(), 3u);
}

TEST_F(FighterTest, ThePickersFindTheFrontAndTheStrongestWhateverTheDeck) {
    Stage({.deck = {DICE_IRON}, .otherDeck = {DICE_FIRE}});
    ASSERT_FALSE(Other().isUseHPCompare);
    for (Fighter* side : {&Me(), &Other()}) {
        EXPECT_FALSE(side->GetMaxHPEnemy());
        // No pick can succeed by spawn order: the front virus comes last, the strongest has just
        // 900 hit points to its credit but not the lead, and the stronger fast one walks behind
        // the weaker.
        Spawn({.kind = MONSTER_FAST, .hp = 10, .distance = 1}, *side);
        VirusGo* strongest = &Spawn({.hp = 900, .distance = 2}, *side);
        VirusGo* strongestFast = &Spawn({.kind = MONSTER_FAST, .hp = 20, .distance = 0.5f}, *side);
        VirusGo* front = &Spawn({.hp = 30, .distance = 4}, *side);
        EXPECT_THAT(side->GetMostDangerEnermys(2), testing::ElementsAre(front, strongest));
        EXPECT_EQ(side->GetMostDangerEnermys(9).size(), 4u);
        EXPECT_EQ(side->frontVirusDis, 4);
        EXPECT_EQ(side->GetMaxHPEnemy(), strongest);
        EXPECT_EQ(side->GetMaxHPEnemy(MONSTER_FAST), strongestFast);
        EXPECT_FALSE(side->GetMaxHPEnemy(MONSTER_CLONE));
    }
}

TEST_F(FighterTest, DangerIsAVirusFarAlongOrMoreHitPointsThanThereIsTimeFor) {
    Stage();
    EXPECT_FALSE(Other().IsInImminentDanger());
    Other().dpsManager->dps.lastDPS = 100;
    // At 100 damage a second, 900 hit points take 9 seconds, which is still in time. The next 100
    // make it 10 seconds, which is too long.
    Spawn({.hp = 900, .speed = 1}, Other());
    EXPECT_FALSE(Other().IsInImminentDanger());
    Spawn({.hp = 100}, Other());
    EXPECT_TRUE(Other().IsInImminentDanger());
    Other().outMonster->RecycleMonsters();
    Spawn({.hp = 1, .distance = 6.1f}, Other());
    EXPECT_TRUE(Other().IsInImminentDanger());

    Stage({.type = BattleType::TEAMWORK_NORMAL});
    Me().dpsManager->dps.lastDPS = Other().dpsManager->dps.lastDPS = 50;
    // Together the partners deal 100 a second, so 800 hit points take 8 seconds. Counting the
    // virus twice, or one partner's 50 alone, would give 16 and raise the alarm.
    Other().AddVirusEnermy(Spawn({.hp = 800, .speed = 1}));
    EXPECT_FALSE(Other().IsInImminentDanger()) << "a virus on both lanes counts once, against both partners";
    Spawn({.hp = 100});
    EXPECT_TRUE(Other().IsInImminentDanger());
}

TEST_F(FighterTest, ADeckWithTheStarKindHasFourStarStationsAtATime) {
    const auto starsOf = [](const Fighter& side) {
        return std::ranges::count_if(side.Board().diceStations, &DiceStation::IsStarPoint);
    };
    Stage({.deck = {DICE_STAR}, .otherDeck = {DICE_FIRE}});
    EXPECT_EQ(starsOf(Other()), 0);
    for (int generation = 0; generation < 5; ++generation) {
        EXPECT_EQ(starsOf(Me()), 4);
        Me().GenStarActiveStations();
        Step(2);
    }
}

TEST_F(FighterTest, TheDamageMeansRunOverTheLastTenSecondsWithDamage) {
    Stage({.type = BattleType::PRACTICE, .deck = {DICE_FIRE, DICE_ICE}});
    Put(DICE_FIRE, 2, 0);
    DPSManager& statistics = *Me().dpsManager;
    // The damage runs from 100 to 1200 with idle time between the hits, which the means leave out.
    // The last ten values, 300 to 1200, average 750, or 375 per pip for the die of two pips. The
    // total still covers all twelve: 7800.
    for (int second = 1; second <= 12; ++second) {
        statistics.TrackDamage(second * 100, DICE_FIRE);
        Wait(2.1);
    }
    const DPSCell& fire = statistics.dps.Cell(DICE_FIRE);
    EXPECT_EQ(statistics.times, 12);
    EXPECT_EQ(fire.lastDPS, 750);
    EXPECT_EQ(fire.dpsPerMergeLv, 375);
    EXPECT_EQ(statistics.dps.lastDPS, 750);
    EXPECT_EQ(statistics.dps.GetMaxSum(), 1200);
    EXPECT_EQ(statistics.dps.totalDamage, 7800);
    EXPECT_EQ(statistics.dps.Cell(DICE_ICE).totalDamage, 0);
}

TEST_F(FighterTest, HitPointsAndDamageBeyond64BitsAreCountedAndShown) {
    const BigInt huge("100000000000000000000000");
    Stage({.type = BattleType::PRACTICE, .deck = {DICE_FIRE, DICE_ICE}});
    VirusGo& virus = Spawn({.hp = huge * 9});
    // The damage of 3 and 1 parts splits into 75% and 25%, and 5 of the 9 parts remain. One part
    // is 10 to the 23rd, far beyond a 64-bit integer.
    virus.Hurt(huge * 3, DICE_FIRE, Me(), 0);
    virus.Hurt(huge, DICE_ICE, Me(), 0);
    Wait(3);
    EXPECT_EQ(virus.HP, huge * 5);
    EXPECT_EQ(Me().dpsManager->dps.totalDamage, huge * 4);
    for (const std::string& label : {huge.ToUnitFormat() + "(25%)", std::string("(75%)")}) {
        EXPECT_THAT(session.Tree(), HasSubstr(label));
    }
}

}  // namespace
