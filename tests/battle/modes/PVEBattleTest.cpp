/*
 * Checks the co-op battle from its arithmetic up to whole runs: the pieces for a wave as plain
 * static functions, then a spawner on its own, then battles that are played. The played ones start
 * a battle, await the fight and let time pass, reading the battle's live record through Record().
 * The state and wave in that record tell when a run has come far enough.
 */
#include <limits>

#include <gmock/gmock.h>

#include "ai/driver/AIModule.h"
#include "app/config/Global.h"
#include "app/config/beans/PVEDeltaBean.h"
#include "app/records/PlayerData.h"
#include "app/sound/AudioSourceCell.h"
#include "battle/lane/MonsterMoudule.h"
#include "battle/modes/coop/PVEBattle.h"
#include "support/BattleTest.h"

namespace {

using enum MonsterEnum;
using testing::ElementsAre;

class PVEBattleTest : public BattleTest {
protected:
    static PVEBattleData& Record() { return Running<PVEBattle>().Data(); }

    // Empties both lanes at each check and asks isDone afterwards, so a condition sees the lanes
    // already swept. The inner loop relies on Kill taking the virus off the front at once; if it
    // stayed there, the loop would hang.
    void KillAllUntil(const std::function<bool()>& isDone) {
        const auto sweep = [&] {
            for (const Fighter* side : {&Me(), &Other()}) {
                while (VirusGo* virus = side->FrontVirus()) Kill(*virus);
            }
            return isDone();
        };
        session.WaitUntil(sweep, "the waves to pass", 1000);
    }
};

TEST(PVEPiecesTest, AWaveIsWorthMoreTheHarderItsClass) {
    const std::pair<int, int> piecesOfWave[] = {{1, 1},  {3, 2},  {5, 3},  {8, 2},  {24, 1}, {25, 3},
                                                {26, 2}, {27, 3}, {30, 2}, {35, 3}, {36, 2}, {37, 6}};
    for (const auto& [wave, pieces] : piecesOfWave) EXPECT_EQ(PVEBattle::CalcuPiece(wave), pieces) << wave;
    EXPECT_EQ(PVEBattle::CalcuTotalPiece(1), 0);
    // The five waves before it give 1 + 1 + 2 + 1 + 3 = 8; the wave being fought does not count
    // yet.
    EXPECT_EQ(PVEBattle::CalcuTotalPiece(6), 8);
}

// However far a run went, or a spoilt record says that it went, its pieces are the sum of its finished waves', up to
// the most that an int holds.
TEST(PVEPiecesTest, TheTotalIsTheSumOfTheFinishedWavesUpToTheMostThatAnIntHolds) {
    int sum = 0;
    for (int wave = 1; wave <= 300; ++wave) {
        ASSERT_EQ(PVEBattle::CalcuTotalPiece(wave), sum) << wave;
        sum += PVEBattle::CalcuPiece(wave);
    }
    EXPECT_EQ(PVEBattle::CalcuTotalPiece(-5), 0);
    EXPECT_EQ(PVEBattle::CalcuTotalPiece(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST_F(PVEBattleTest, MixedWavesGetFasterAndTheBossesKeepTheirOrder) {
    PVEOutMonsterData spawner;
    spawner.Init();
    // The wave number stays the same, so the growth comes from what the spawner remembers between
    // calls. The first call gives one tiny boss, eight normal and one fast; from the ninth on it
    // stays at one tiny boss and nine fast.
    for (const int fast : {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}) {
        spawner.CalcuWaitMonsterTypes(26);
        std::deque expected(10 - fast, MONSTER_NORMAL);
        expected.resize(10, MONSTER_FAST);
        expected.front() = MONSTER_BOSS_TINY;
        EXPECT_EQ(spawner.waitMonsterTypes, expected);
    }

    std::vector<MonsterEnum> bosses;
    for (; bosses.size() < 15; spawner.CalcuBigBoss()) bosses.push_back(spawner.bossId);
    const auto inOrder = ElementsAre(MONSTER_BOSS_SNAKE, MONSTER_BOSS_SLIENT, MONSTER_BOSS_KNIGHT,
                                     MONSTER_BOSS_MAGICIAN, MONSTER_BOSS_LIONKING);
    // Only the first and the third five are held to this order; the five between them are not
    // compared.
    EXPECT_THAT(std::vector(bosses.begin(), bosses.begin() + 5), inOrder);
    EXPECT_THAT(std::vector(bosses.begin() + 10, bosses.end()), inOrder);
    spawner.CalcuWaitMonsterTypes(37);
    EXPECT_THAT(spawner.waitMonsterTypes,
                ElementsAre(MONSTER_BOSS_SNAKE, testing::Truly(MonsterMoudule::IsBigBossMonster)));
}

TEST_F(PVEBattleTest, AVirusIsMadeFromTheSpawnersRecord) {
    struct Case {
        MonsterEnum kind;
        int bosses, hp, sp;
        float speed;
    };
    const Case cases[] = {
        {MONSTER_NORMAL, 0, 200, 10, 0.6417693f},        {MONSTER_FAST, 2, 100, 30, 0.92700005f},
        {MONSTER_BOSS_TINY, 1, 1000, 100, 0.39728573f},  {MONSTER_BOSS_TINY, 5, 2200, 250, 0.39728573f},
        {MONSTER_BOSS_SNAKE, 2, 2300, 200, 0.28768966f}, {MONSTER_BOSS_KNIGHT, 7, 3800, 500, 0.28768966f},
        {MONSTER_METASTASIS, 9, 200, 50, 0.32088464f},
    };
    Stage({.type = BattleType::TEAMWORK_NORMAL});
    PVEOutMonsterData& spawner = Record().outMonster;
    spawner.hpBase = 200;
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.kind));
        // Both counts get the same number, so a case need not say which of them its kind goes by.
        spawner.numBigBoss = spawner.numTinyBoss = test.bosses;
        const VirusGo& virus = Me().outMonster->GenMonster({test.kind});
        EXPECT_EQ(virus.HP, test.hp);
        EXPECT_EQ(virus.spValue, test.sp);
        EXPECT_FLOAT_EQ(virus.speedBase, test.speed);
    }
}

TEST_F(PVEBattleTest, AWaveSendsOneVirusASecondAndThePartnersHalfASecondLater) {
    Start({.type = BattleType::TEAMWORK_NORMAL});
    AwaitFight(session);
    AIModule::Instance().EndAI();
    // Viruses have come at about 0, 1 and 2 s here and at 0.5 and 1.5 s on the partner's side, so
    // 2.25 s lies clear of the next one on either lane.
    Wait(2.25);
    EXPECT_EQ(Other().Lane().size(), 2u);
    ASSERT_EQ(Me().Lane().size(), 3u);
    // Each virus is a step tougher than the one before: with a delta of 5 the step is 15, so the
    // first has 115 and the third 145.
    const int step = 10 + Global::PVEDeltaList().front().delta;
    EXPECT_EQ(Me().Lane()[0]->HP, 100 + step);
    EXPECT_EQ(Me().Lane()[2]->HP, 100 + 3 * step);
}

TEST_F(PVEBattleTest, TheWavesRunOnAndTheMusicChangesOnlyWithTheBoss) {
    Start({.type = BattleType::TEAMWORK_NORMAL});
    AwaitFight(session);
    // The lease turns false once the cell is given back, which shows a change of tune.
    const Lease<AudioSourceCell> firstTune = Running<PVEBattle>().bgSound;
    KillAllUntil([] { return Record().state == PVEBattleState::FIGHT_BOSS; });
    EXPECT_EQ(Record().wave, 5);
    EXPECT_TRUE(firstTune);
    KillAllUntil([] { return Record().state == PVEBattleState::FIGHT_NORMAL; });
    EXPECT_FALSE(firstTune);
    KillAllUntil([] { return Record().wave == 40; });
}

TEST_F(PVEBattleTest, AnArrivalDuringTheBreatherSettlesTheBattleForGood) {
    Start({.type = BattleType::TEAMWORK_NORMAL});
    AwaitFight(session);
    // The partner's viruses come half a second later, so its lane is the one to ask whether the
    // wave is over.
    KillAllUntil([] { return Record().outMonster.waitMonsterTypes.empty() && Other().outMonster->IsClear(); });
    Step(2);
    Spawn({.distance = 8.3f, .speed = 1}, Other());
    Wait(5);
    EXPECT_EQ(Record().state, PVEBattleState::SETTLEMENT);
    EXPECT_EQ(Record().wave, 1);
    EXPECT_TRUE(session.Find("PVESettlementDialog"));
}

}  // namespace
