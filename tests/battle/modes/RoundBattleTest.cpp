/*
 * Checks the duel and practice battles, which share a round-based record and a spawner. Some cases
 * call the spawner or a lane's queue by hand on a staged battle; others start a battle and follow
 * it through its phases, jumping ahead by filling the record's round timer. Leaving is checked as
 * closely as playing: references that turn false, the listener count and the pause flag show
 * whether something outlives its battle.
 */
#include <gmock/gmock.h>

#include "ai/driver/AIModule.h"
#include "app/config/ConfigHelper.h"
#include "app/config/beans/OutMonsterRuleBean.h"
#include "app/records/PlayerData.h"
#include "battle/lane/MonsterMoudule.h"
#include "battle/modes/rounds/ByRound.h"
#include "battle/modes/rounds/PVPBattle.h"
#include "battle/modes/rounds/PracticeBattle.h"
#include "battle/screens/PracticeFieldDialog.h"
#include "framework/events/EventManager.h"
#include "support/BattleTest.h"

namespace {

using enum MonsterEnum;
using enum PVPBattleState;

class RoundBattleTest : public BattleTest {
protected:
    static RoundBattleData& Record() { return Running<RoundBattle>().Data(); }
    static RoundOutMonster& Spawner() { return *Running<RoundBattle>().outMonster; }

    void AwaitState(PVPBattleState state) {
        session.WaitUntil([state] { return Record().state == state; }, EnumName(state));
    }
    void StartFight(BattleType type) {
        Start({.type = type});
        AwaitFight(session);
        AIModule::Instance().EndAI();
    }
};

TEST_F(RoundBattleTest, TheQueueKeepsItsGapAndOrderWhileOtherKindsComeAtOnce) {
    Stage();
    FighterOutMonster& lane = *Me().outMonster;
    const auto feedFor = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame, Step()) lane.CheckGenMonsterAndGen();
    };
    // The normal kind queues: the second entry is due at once but waits behind the first, which is
    // due in 1 s. The fast one comes straight away, although its time lies 100 s ahead.
    lane.EnQueueMonster(MONSTER_NORMAL, Time::Now() + 1);
    lane.EnQueueMonster(MONSTER_NORMAL, 777, 3, 0.25f, 0);
    lane.EnQueueMonster(MONSTER_FAST, Time::Now() + 100);
    feedFor(55);
    ASSERT_EQ(lane.monsters.size(), 1u);
    EXPECT_EQ(lane.monsters[0]->monsterEnum, MONSTER_FAST);
    // After 75 frames the first normal virus has come, but the second, long due, is still held
    // back by the gap; ten more frames let it through.
    feedFor(20);
    EXPECT_EQ(lane.monsters.size(), 2u);
    feedFor(10);
    ASSERT_EQ(lane.monsters.size(), 3u);
    EXPECT_EQ(lane.monsters[1]->HP, GameConfig::Data().hpBase);
    EXPECT_EQ(lane.monsters[2]->HP, 777);
    EXPECT_EQ(lane.monsters[2]->spValue, 3);
    EXPECT_EQ(lane.monsters[2]->speedBase, 0.25f);
}

TEST_F(RoundBattleTest, OnlyTheLastOfTheRulesThatFallDueTogetherSpawns) {
    Stage();
    // Two checks leave two viruses on each side, both from the middle rule: neither the rule
    // before it nor the one after it, with its 0, adds any.
    Spawner().timeGenRules = {{MONSTER_FAST, 1, 1}, {MONSTER_BOSS_TINY, 1, 2}, {MONSTER_CLONE, 0, 1}};
    Record().outMonster.timeIntervalCounts = {1, 1, 1};
    Spawner().CheckTimeGenRule();
    Spawner().CheckTimeGenRule();
    for (const Fighter* side : {&Me(), &Other()}) {
        ASSERT_EQ(side->Lane().size(), 2u);
        for (const VirusGo* virus : side->Lane()) EXPECT_EQ(virus->monsterEnum, MONSTER_BOSS_TINY);
    }
}

TEST_F(RoundBattleTest, HitPointsRiseOnATimerAndByMoreEachRound) {
    Stage();
    const GameConfigBean& tuning = GameConfig::Data();
    const int first = tuning.hpBaseIncreParam1[0], second = tuning.hpBaseIncreParam1[1];
    const BigInt& hp = Record().outMonster.hpNormalParam1;
    const std::pair<int, int> risesAtTheStartOfRound[] = {
        {1, 0}, {2, tuning.hpBaseIncreParam0 + first}, {3, tuning.hpBaseIncreParam0 + 2 * first + second}};
    for (const auto& [round, rise] : risesAtTheStartOfRound) {
        // The name hp refers to the live record, so the value before has to be copied. With
        // increments of 100, 10 and 20, round 2 adds 100 + 10 = 110 and round 3 adds 100 + 2 * 10
        // + 20 = 140. Round 1 adds nothing, though the timer is checked twice there too.
        const BigInt before = hp;
        Spawner().RoundDidChange(round);
        Spawner().CheckUpdateHP(round);
        Spawner().CheckUpdateHP(round);
        EXPECT_EQ(hp - before, rise) << "round " << round;
    }

    const MonsterTypeDataBean& tiny = MonsterMoudule::TypeData(MONSTER_BOSS_TINY);
    // Even in round 1000 a tiny boss is worth exactly spParam1.
    Record().round = 1000;
    EXPECT_EQ(Me().outMonster->CalcuMonsterHP(MONSTER_BOSS_TINY), hp * tiny.hpParam0);
    EXPECT_EQ(Me().outMonster->CalcuMonsterSP(MONSTER_BOSS_TINY), tiny.spParam1);
}

TEST_F(RoundBattleTest, ADuelRoundRunsFromItsQuietSecondToTheLastBoss) {
    StartFight(BattleType::PVP_NORMAL);
    EXPECT_EQ(PlayerData::battleInfo().NumPVPA(), 1);
    Wait(0.9);
    EXPECT_TRUE(Me().outMonster->IsClear());
    Wait(2);
    const size_t crowd = ConfigHelper::GetConfig<OutMonsterRuleBean>().front().num;
    // Stops the case if the lane is empty, because the next step dereferences its front virus.
    ASSERT_EQ(Me().Lane().size(), crowd);
    Kill(*Me().FrontVirus());
    Wait(0.4);
    EXPECT_EQ(Other().Lane().size(), crowd);
    Wait(0.2);
    EXPECT_EQ(Other().Lane().size(), crowd + 1) << "a kill sends a virus to the other side";

    // Emptying the own lane leaves it nothing to carry over, so its boss gets the plain hit
    // points. The other side's total has to be read now, before its viruses give way to the boss:
    // 300 left over at a factor of 0.5 would add 150.
    Me().outMonster->RecycleMonsters();
    const BigInt leftOver = Other().outMonster->MonstersTotalHp();
    const MonsterTypeDataBean& boss = MonsterMoudule::TypeData(Record().outMonster.bossId);
    // A full timer ends the normal fight; the battle then stands paused for a moment before the
    // bosses appear.
    Record().roundTimer = Record().roundTotalTime;
    Wait(0.7);
    EXPECT_TRUE(BattleModule::IsPaused());
    Wait(0.3);
    EXPECT_FALSE(BattleModule::IsPaused());
    ASSERT_EQ(Me().Lane().size(), 1u);
    ASSERT_EQ(Other().Lane().size(), 1u);
    EXPECT_EQ(Me().FrontVirus()->monsterEnum, boss.monsterType);
    EXPECT_EQ(Me().FrontVirus()->HP, static_cast<int>(boss.hpParam0));
    EXPECT_EQ(Other().FrontVirus()->HP, Me().FrontVirus()->HP + leftOver * boss.hpParam1);

    // One dead boss does not end the round: the state holds until the other side's has fallen too,
    // and then round 2 begins with a round time of its own.
    Kill(*Me().FrontVirus());
    Wait(1);
    EXPECT_EQ(Record().state, FIGHT_BOSS);
    EXPECT_EQ(Other().Lane().size(), 1u) << "a boss fight sends nothing across";
    Kill(*Other().FrontVirus());
    AwaitState(RANDOMBOSS);
    EXPECT_EQ(Record().round, 2);
    EXPECT_EQ(Record().roundTotalTime, ByRound(GameConfig::Data().roundTimeInterval, 2));
    AwaitState(FIGHT_NORMAL);
}

TEST_F(RoundBattleTest, TheLastLifeSettlesTheDuelAndLeavingItClearsEverythingAway) {
    Stage({.deck = {DiceEnum::DICE_FIRE}});
    PVPBattle& battle = Running<PVPBattle>();
    // Turns false when the battle is destroyed, so it can still be asked after StopBattle, unlike
    // the plain reference.
    const Ref<PVPBattle> link = battle;
    // The die and the virus give the settlement something to clear on the winner's side.
    Put(DiceEnum::DICE_FIRE, 1, 0);
    Spawn({.distance = 2});
    for (const int livesLeft : {2, 1}) {
        Spawn({.distance = 9.9f, .speed = 1}, Other());
        Wait(1);
        EXPECT_EQ(battle.upFighter->Data().HP, livesLeft);
    }
    Spawn({.kind = MONSTER_BOSS_TINY, .distance = 9.9f, .speed = 1}, Other());
    session.WaitFor("SettleMentDialog");
    Wait(2);
    EXPECT_EQ(battle.upFighter->Data().HP, 0);
    EXPECT_FALSE(battle.downFighter->isLoser);
    EXPECT_TRUE(Me().diceGos.empty() && Me().Lane().empty());
    EXPECT_EQ(PlayerData::battleInfo().comboPVPWinNum, 1);

    BattleModule::StopBattle();
    Wait(1);
    EXPECT_FALSE(link);
    EXPECT_FALSE(PlayerData::battleInfo().pvpData);
    EXPECT_EQ(EventManager::ListenerCount(EventID::ON_BATTLE_UPDATE), 0);
}

TEST_F(RoundBattleTest, PracticeFeedsOnlyThePlayersLaneAndNeverEnds) {
    StartFight(BattleType::PRACTICE);
    Wait(2.5);
    const size_t perFiring = ConfigHelper::GetConfig<OutMonsterRuleBean>().front().num;
    EXPECT_EQ(Me().Lane().size(), 2 * perFiring) << "at 1 s and at 1.8 s";
    session.WaitUntil([] { return Record().round == 3; }, "the third round", 300);
    EXPECT_TRUE(Other().Lane().empty() && Other().diceGos.empty());
    // Nobody defends the lane up to round 3, yet all three lives are left, and the run is not
    // counted as a battle.
    EXPECT_EQ(Record().downFighter.HP, 3);
    EXPECT_EQ(PlayerData::battleInfo().TotalBattleNum(), 0);
    EXPECT_FALSE(PlayerData::battleInfo().pvpData);
}

// The screen offers the way out only in a fight, but the battle must let go of everything in any phase: in the
// gathering before a boss too, while the battle stands paused and the bosses are on their way.
TEST_F(RoundBattleTest, PracticeCanBeLeftInEveryPhase) {
    for (const PVPBattleState phase : {RANDOMBOSS, PREPARE, FIGHT_NORMAL, FIGHT_BOSS}) {
        Start({.type = BattleType::PRACTICE});
        const Ref<PracticeBattle> battle = BattleModule::Current<PracticeBattle>();
        if (phase == FIGHT_BOSS) {
            AwaitState(FIGHT_NORMAL);
            // By 2 s practice has sent viruses twice, so the jump to the boss has something to
            // gather.
            Wait(2);
            Record().roundTimer = Record().roundTotalTime;
        }
        AwaitState(phase);
        if (phase == FIGHT_BOSS) {
            ASSERT_TRUE(Spawner().IsGathering());
        }

        PracticeFieldDialog::instance->ExitBattle();
        // The battle stops being the current one at once, while its objects get 2 s more to go.
        // The next phase starts in the same session, so a leftover listener or pause would carry
        // over into it.
        EXPECT_FALSE(BattleModule::Current()) << EnumName(phase);
        session.WaitFor("MainDialog");
        Wait(2);
        EXPECT_FALSE(battle) << EnumName(phase);
        EXPECT_FALSE(BattleModule::IsPaused()) << EnumName(phase);
        EXPECT_EQ(EventManager::ListenerCount(EventID::ON_BATTLE_UPDATE), 0) << EnumName(phase);
        EXPECT_FALSE(session.Find("PracticeFieldDialog")) << EnumName(phase);
    }
}

TEST_F(RoundBattleTest, ATypeWithoutOpponentsStartsNothing) {
    EXPECT_ANY_THROW(BattleModule::Instance().StartNewFight(BattleType::TEAMWORK_MIRROR));
    EXPECT_FALSE(BattleModule::Current() || PlayerData::battleInfo().pvpData);
}

}  // namespace
