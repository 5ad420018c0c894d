/*
 * Plays each boss against a known board and checks his casts by the clock. A boss walks for two
 * seconds, stands still for one while he casts, and walks on, so the waits are chosen to fall just
 * before or after such a moment. Further casts follow at his own rhythm.
 */
#include "abilities/buffs/MovementBuffs.h"
#include "abilities/fields/MagicFieldManager.h"
#include "abilities/fields/kinds/ThornField.h"
#include "app/timers/TimerManager.h"
#include "battle/board/DiceDragMoveImage.h"
#include "battle/bosses/BossGo.h"
#include "battle/screens/views/FighterView.h"
#include "engine/core/EnumNames.h"
#include "support/BattleTest.h"
#include "support/Gestures.h"

namespace {

using enum DiceEnum;
using enum MonsterEnum;

class BossesTest : public BattleTest {
protected:
    static constexpr float kPace = 0.1f;

    // Light dice do not shoot, so the boss keeps his hit points.
    BossesTest() { Stage({.deck = {DICE_LIGHT, DICE_THORN}, .otherDeck = {DICE_FLOW, DICE_THORN}}); }

    // The 1000 hit points are the base for the numbers expected of the Magician and the Snake.
    static VirusGo& Summon(MonsterEnum kind) {
        return Spawn({.kind = kind, .hp = 1000, .distance = 4, .speed = kPace});
    }
    static void Fill(int count, int pips) {
        for (int station = 0; station < count; ++station) Put(DICE_LIGHT, pips, station);
    }
    static auto CountOf(auto property, auto value) { return std::ranges::count(Me().diceGos, value, property); }
};

TEST_F(BossesTest, EachStandsStillToCastEvenAtAnEmptyBoardAndTakesHisTimersWithHim) {
    for (MonsterEnum kind : GameConfig::BOSS) {
        SCOPED_TRACE(EnumName(kind));
        VirusGo& boss = Summon(kind);
        Wait(1.9);
        EXPECT_EQ(boss.speedFinal, kPace);
        Wait(0.2);
        EXPECT_EQ(boss.speedFinal, 0);
        Wait(1);
        EXPECT_EQ(boss.speedFinal, kPace);

        Wait(4);
        Kill(boss);
        // The keys of a boss's timers are his instance id or end in it. One left over could go off
        // after his death.
        for (const std::string& key : TimerManager::LiveKeys()) {
            EXPECT_FALSE(key == boss.boss->instanceID || key.ends_with("_" + boss.boss->instanceID)) << key;
        }
    }
}

TEST_F(BossesTest, TheKnightReplacesEveryDieByOneOfAsManyPips) {
    std::vector<Lease<DiceGo>> before;
    before.reserve(14);
    // The pips run from 1 to 7 and start over, so station 9 gets 3. Station 14 stays empty.
    for (int station = 0; station < 14; ++station) before.push_back(Put(DICE_LIGHT, station % 7 + 1, station));
    Summon(MONSTER_BOSS_KNIGHT);
    Wait(2.1);
    for (int station = 0; station < 14; ++station) {
        EXPECT_FALSE(before[station]);
        EXPECT_EQ(DieAt(station)->mergeLv, station % 7 + 1);
    }
    // The new kinds come by chance, so the test asks only that not all fourteen are Light again.
    EXPECT_LT(CountOf(&DiceGo::diceEnum, DICE_LIGHT), 14);
}

TEST_F(BossesTest, TheLionKingLowersSevenDiceOnceAndThenChargesAtFiveTimesHisPace) {
    Fill(10, 2);
    VirusGo& lion = Summon(MONSTER_BOSS_LIONKING);
    Wait(7.1);
    EXPECT_FLOAT_EQ(lion.speedFinal, 5 * kPace);
    Wait(1);
    EXPECT_EQ(lion.speedFinal, kPace);

    // The second charge, about 12 seconds in, must reach full speed even with a Flow die on the
    // other side.
    Put(DICE_FLOW, 3, 0, Other());
    Wait(4);
    EXPECT_FLOAT_EQ(lion.speedFinal, 5 * kPace);
    // Still seven after two charges, so the later casts lowered no more dice.
    EXPECT_EQ(CountOf(&DiceGo::mergeLv, 1), 7);
}

TEST_F(BossesTest, ADieThatABossStrikesFallsOutOfThePlayersHand) {
    const Gestures finger{[this] { Step(); }};
    for (MonsterEnum kind : {MONSTER_BOSS_LIONKING, MONSTER_BOSS_SLIENT}) {
        Me().RecycleDiceGos();
        // With just two dice on the board, the cast is sure to strike the held one. Both end up
        // alike again, so a die still in the hand would merge on release.
        Fill(2, 3);
        VirusGo& boss = Summon(kind);
        Wait(1);
        finger.Press(DieAt(0)->node);
        finger.MoveTo(DieAt(1)->node);
        EXPECT_EQ(DiceDragMoveImage::instance->HeldDice(), DieAt(0));
        Wait(1);
        EXPECT_EQ(DiceDragMoveImage::instance->HeldDice(), nullptr);
        finger.Release();
        EXPECT_EQ(Me().diceGos.size(), 2u);
        Kill(boss);
    }
}

TEST_F(BossesTest, TheMagicianDestroysADieThenSweepsHisOwnLaneThenHeals) {
    const auto layThorns = [](Fighter& side) {
        const Vec2 place = side.view->path.back();
        auto& field = MagicFieldManager::instance->CreateMagicFieldGoThorn(side, DICE_THORN, place, place, 100);
        field.Bind<MagicFieldThorn>(1, 0.0f);
        return Lease<MagicFieldGo>(field);
    };
    Fill(3, 1);
    // One field lies on each side's path, to show that the sweep keeps to the Magician's own.
    const Lease<MagicFieldGo> mine = layThorns(Me()), theirs = layThorns(Other());
    VirusGo& magician = Summon(MONSTER_BOSS_MAGICIAN);
    MonsterBuffIce::Chill(magician, 0.2f);
    // The die falls between 4.6 and 4.8 seconds, while the thorns and the chill are still there.
    // The sweep comes with a later cast.
    Wait(4.6);
    EXPECT_EQ(Me().diceGos.size(), 3u);
    Wait(0.2);
    EXPECT_EQ(Me().diceGos.size(), 2u);
    EXPECT_TRUE(mine && magician.HasBuff<MonsterBuffIce>());

    Wait(4);
    EXPECT_FALSE(mine || magician.HasBuff<MonsterBuffIce>());
    EXPECT_TRUE(theirs);

    // His next life goes on where this one stopped.
    Kill(magician);
    Wait(0.1);
    // The pool must give back the same object, or the test would not show that his sequence of
    // casts carries over. The third cast then heals a quarter of 1000.
    ASSERT_EQ(&Summon(MONSTER_BOSS_MAGICIAN), &magician);
    Wait(2.1);
    EXPECT_EQ(magician.HP, 1250);
}

TEST_F(BossesTest, TheSilentBossSealsTwoMoreDiceAtEveryCast) {
    Fill(5, 1);
    Summon(MONSTER_BOSS_SLIENT);
    Wait(2.1);
    // The casts come ten seconds apart. The third finds just one of the five dice unsealed, hence
    // 5 and not 6.
    for (int sealed : {2, 4, 5}) {
        EXPECT_EQ(CountOf(&DiceGo::isSlient, true), sealed);
        Wait(10);
    }
}

TEST_F(BossesTest, TheSnakeCallsThreeFollowersByHisHitPoints) {
    Summon(MONSTER_BOSS_SNAKE);
    Wait(2.1);
    ASSERT_EQ(Me().Lane().size(), 2u);
    EXPECT_EQ(Me().Lane()[1]->monsterEnum, MONSTER_FAST);
    // From 1000 hit points, the fast follower gets a twentieth and enters at once, while the two
    // with a tenth wait in the queue.
    EXPECT_EQ(Me().Lane()[1]->HP, 50);
    const auto& queue = Me().outMonster->monsterQueueNormal;
    EXPECT_EQ(std::ranges::count(queue, BigInt(100), &MonsterGenTask::hp), 2);
}

}  // namespace
