/*
 * Tests how hurts and buffs behave at their edges: ties and limits in the search for neighbours,
 * kills in the middle of a chain, and buffs that are paused, broken off or combined. Most tests
 * skip the dice and inflict a buff directly on a spawned virus, then wait and read its pace, loss,
 * position or remaining buffs. Where a die does shoot, the virus's hit points are chosen so that
 * the shot kills.
 */
#include "SkillTest.h"
#include "abilities/buffs/AfflictionBuffs.h"
#include "abilities/buffs/DiceBuffs.h"
#include "abilities/buffs/MovementBuffs.h"
#include "abilities/hurts/LaneWalk.h"
#include "battle/screens/views/FighterView.h"

namespace {

using enum DiceEnum;
using Viruses = std::vector<VirusGo*>;

class HurtsAndBuffsTest : public SkillTest {
protected:
    // Measures the straight line to the first point of the path, not the way walked, so a virus
    // that has been sent back gives almost 0.
    static float DistanceFromStart(const VirusGo& virus) {
        return glm::distance(virus.node.WorldPosition(), virus.enermy->view->path.front());
    }
};

}  // namespace

TEST_F(HurtsAndBuffsTest, NeighboursAreFoundAlongTheLaneAndATieGoesToTheOneAhead) {
    StageKind(kPlain, {});
    const Viruses row = SpawnRow({6, 4.5f, 4, 3.5f, 3.25f});
    // From 4, the viruses at 4.5 and 3.5 are equally near, and the one ahead is listed first; 3.25
    // follows.
    EXPECT_EQ(LaneWalk::Nearest(Me().Lane(), *row[2], 3), (Viruses{row[1], row[3], row[4]}));
    // Asking for nine when there are four others returns those four, nearest first.
    EXPECT_EQ(LaneWalk::Nearest(Me().Lane(), *row[4], 9), (Viruses{row[3], row[2], row[1], row[0]}));
    // The limit is inclusive, as both neighbours are exactly 0.5 away.
    EXPECT_EQ(LaneWalk::Within(Me().Lane(), *row[2], 0.5f), (Viruses{row[1], row[3]}));

    // A virus that is not in the lane has no place to search from, so the walk begins at the
    // front. Nearest gives 6 and 4.5 although 4 is closer than 6, and Within lists 6 as well,
    // stopping before 3.5, which is 0.75 behind.
    const VirusGo& unlisted = Spawn({.distance = 4.25f}, Other());
    EXPECT_EQ(LaneWalk::Nearest(Me().Lane(), unlisted, 2), (Viruses{row[0], row[1]}));
    EXPECT_EQ(LaneWalk::Within(Me().Lane(), unlisted, 0.25f), (Viruses{row[0], row[1], row[2]}));
}

TEST_F(HurtsAndBuffsTest, AChainReachesEveryLinkWhenItKillsThemAll) {
    StageKind(DICE_ELECT, {1000});
    // With 10 hit points each, the first three die of the shot or of the chain. The chain must
    // find its next link although the last one has just left the lane; the virus at 2 lies beyond
    // its reach.
    for (const float distance : {5.0f, 4.0f, 3.0f, 2.0f}) Spawn({.hp = 10, .distance = distance});
    Fire(Seat());
    ASSERT_EQ(Me().Lane().size(), 1u);
    EXPECT_NEAR(Me().FrontVirus()->movedDistance, 2, 0.01f);
}

TEST_F(HurtsAndBuffsTest, AKillingShotInfectsNobody) {
    StageKind(DICE_INFECT, {10, 5});
    // Exactly the 100 of a plain shot, so the hit itself kills and the infection would come too
    // late.
    Spawn({.hp = 100});
    Fire(Seat());
    EXPECT_TRUE(Me().Lane().empty());
    EXPECT_TRUE(Showing<MagicFieldGoInfect>().empty());
    EXPECT_TRUE(PoolHelper::GetShowingItemsSimple<MonsterBuffInfect>().empty());
}

TEST_F(HurtsAndBuffsTest, AnInfectionLeavesACloudOnlyWhereItsVirusIsDestroyed) {
    StageKind(DICE_INFECT, {10, 5});
    const auto infected = []() -> VirusGo& {
        VirusGo& virus = Spawn();
        MonsterBuff::Inflict<MonsterBuffInfect>(virus, 10, 5.0f, 0.0f, Me());
        return virus;
    };
    // Losing the buff, reaching the end and being recycled by the system leave no cloud; death by
    // a hurt does.
    infected().ClearBuffs();
    infected().ReturnToPool(VirusGo::DeathReasonEnum::End);
    infected().ReturnToPool(VirusGo::DeathReasonEnum::SystemRecycle);
    EXPECT_TRUE(Showing<MagicFieldGoInfect>().empty());
    infected().HurtOnDeath(1);
    EXPECT_EQ(Showing<MagicFieldGoInfect>().size(), 1u);
}

TEST_F(HurtsAndBuffsTest, APauseSwallowsPoisonAndDrainsButALockRunsOut) {
    StageKind(DICE_POISON, {10});
    const int sp = Sp();
    VirusGo& virus = Spawn();
    MonsterBuff::Inflict<MonsterBuffPoison>(virus, 10, 0.0f, Me());
    MonsterBuff::Inflict<MonsterBuffAbsorb>(virus, 3, 1.0f, Me());
    MonsterBuff::Inflict<MonsterBuffPause>(virus, 2.0f);
    BattleModule::PauseBattle();
    // Longer than the lock's 2 s, so the pace is back to 1 even though the battle stood still.
    // Poison and drain then act once in the second after the pause, 10 and 3, without making up
    // for the 3.5 s they missed.
    Wait(3.5);
    EXPECT_EQ(Pace(virus), 1);
    BattleModule::UnPauseBattle();
    Wait(1);
    EXPECT_EQ(Lost(virus), 10);
    EXPECT_EQ(Sp() - sp, 3);
}

TEST_F(HurtsAndBuffsTest, TheStrongestSlowCountsUntilItsLastFieldIsLeft) {
    StageKind(kPlain, {});
    VirusGo& virus = Spawn();
    MonsterBuffIce::Chill(virus, 0.25f);
    MonsterBuff::Inflict<MonsterBuffSandSwamp>(virus);
    auto& swamp = *virus.GetBuff<MonsterBuffSandSwamp>();
    // Inflicting the buff already counts as being in one field, so this is the second. The first
    // departure leaves one, and the pace stays at 0.5, not at a product of 0.5 and 0.75.
    swamp.EnterField();
    swamp.LeaveField();
    EXPECT_FLOAT_EQ(Pace(virus), 0.5f);
    swamp.LeaveField();
    EXPECT_FLOAT_EQ(Pace(virus), 0.75f);
}

TEST_F(HurtsAndBuffsTest, ATripThatIsBrokenOffLeavesTheVirusWholeAndWalking) {
    StageKind(kPlain, {});
    VirusGo& virus = Spawn({.distance = 5});
    Wait(1);
    MonsterBuff::Inflict<MonsterBuffTransport>(virus);
    Wait(0.4);
    // Makes sure that the trip is under way, with the virus shrunk, before it is broken off.
    ASSERT_LT(virus.node.Scale().x, 0.5f);
    virus.ClearBuffs();
    Wait(1);
    EXPECT_EQ(virus.node.Scale(), Vec2(1));
    EXPECT_EQ(Pace(virus), 1);
    EXPECT_GT(DistanceFromStart(virus), 1);
}

TEST_F(HurtsAndBuffsTest, AGreatBossCanBeSentBackAgainAndNoShoveFollowsHim) {
    StageKind(DICE_ROLL_WOOD, {1, 0});
    VirusGo& boss = Spawn({.kind = MonsterEnum::MONSTER_BOSS_KNIGHT, .distance = 5});
    MonsterBuff::Inflict<MonsterBuffTransport>(boss);
    // The shove is inflicted during the trip. If it outlasted the trip, the boss would be pushed
    // off the start or still carry a buff.
    MonsterBuff::Inflict<MonsterBuffRollWood>(boss, 1, Me(), 0.0f, 1.0f);
    Wait(1.2);
    EXPECT_LT(DistanceFromStart(boss), 0.01f);
    EXPECT_TRUE(boss.buffs.empty());
}

TEST_F(HurtsAndBuffsTest, InCoopAVirusThatIsSentBackLeavesThePartnersSights) {
    StageKind(kPlain, {}, BattleType::TEAMWORK_NORMAL);
    VirusGo& virus = Spawn({.distance = 5});
    // Puts the virus in the partner's lane as well, so that its leaving there can be seen.
    Other().AddVirusEnermy(virus);
    MonsterBuff::Inflict<MonsterBuffTransport>(virus);
    Wait(1.2);
    EXPECT_TRUE(Other().Lane().empty());
    EXPECT_EQ(Me().Lane().size(), 1u);
}

TEST_F(HurtsAndBuffsTest, TheSlotMachinesPrizesCountForAsLongAsTheDieHasThem) {
    StageKind(kPlain, {});
    DiceGo& die = Seat(2);
    auto& speed = PoolHelper::PopSimple<DiceBuffSlotsAttackSpeedMax>();
    auto& critical = PoolHelper::PopSimple<DiceBuffSlotsCriticalPr>();
    speed.Init(die);
    critical.Init(die, 0.5f);
    // The pairs compare exactly. At two pips the interval is 0.5 without the prize and 0.05 with
    // it.
    EXPECT_EQ(std::pair(die.shotInterval, die.attackCrtPr), std::pair(0.05f, 0.5f));
    speed.ReturnToPool();
    critical.ReturnToPool();
    EXPECT_EQ(std::pair(die.shotInterval, die.attackCrtPr), std::pair(0.5f, 0.0f));
}
