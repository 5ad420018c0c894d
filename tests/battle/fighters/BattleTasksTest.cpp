/*
 * Checks which kills, purchases, power-ups and merges move the player's task counters and which
 * leave them alone. A test stages a battle, registers its tasks through Count and keeps a
 * reference to each counter, then acts on both sides and compares the numbers. The tasks have to
 * be in place before the events they are to count.
 */
#include "app/dice/DiceModule.h"
#include "app/records/PlayerData.h"
#include "app/tasks/TaskModule.h"
#include "support/BattleTest.h"

namespace {

using enum DiceEnum;
using enum MonsterEnum;

// What a battle reports to the player's tasks.
class BattleTasksTest : public BattleTest {
protected:
    // Sets the player a task that never ends, and gives its progress.
    static const int& Count(TaskType type, TaskBattleType battle, int item = TaskCellBean::kAnyItem) {
        const TaskCellBean cell{.taskType = type, .taskNeedTimes = 9999, .taskItemId = item, .taskBattleType = battle};
        // The task list holds its own pointer to the task, so the returned reference outlives this
        // function and stays valid while the task is in the list.
        const auto task = PlayerData::taskInfo().dailyTasks.emplace_back(std::make_shared<Task>(cell));
        TaskModule::Instance().OnTaskProgressCovert();
        return task->currentTimes;
    }
};

TEST_F(BattleTasksTest, OnlyThePlayersOwnKillsCountInADuelAndBigBossesCountApart) {
    Stage();
    const int& any = Count(TaskType::KillAnyVirus, TaskBattleType::PVP);
    const int& small = Count(TaskType::KillVirus, TaskBattleType::PVP);
    const int& fast = Count(TaskType::KillVirus, TaskBattleType::PVP, ToInt(MONSTER_FAST));
    const int& snakes = Count(TaskType::KillBossVirus, TaskBattleType::PVP, ToInt(MONSTER_BOSS_SNAKE));
    const int& inCoop = Count(TaskType::KillAnyVirus, TaskBattleType::PVE);

    // A round adds one kill to the total: the death on the rival's lane, HurtOnDeath and the hit
    // of 1 add nothing. The snake has a task type of its own, hence 4 kills but 3 small ones.
    for (const MonsterEnum kind : {MONSTER_NORMAL, MONSTER_FAST, MONSTER_BOSS_TINY, MONSTER_BOSS_SNAKE}) {
        Kill(Spawn({.kind = kind}));
        Kill(Spawn({.kind = kind}, Other()));
        EXPECT_TRUE(Spawn({.kind = kind}).HurtOnDeath(1));
        Spawn({.kind = kind}).Hurt(1, Me().data->Items().front().type, Me(), 0);
    }
    Me().outMonster->RecycleMonsters();
    EXPECT_EQ(std::tuple(any, small, fast, snakes, inCoop), std::tuple(4, 3, 1, 1, 0));
}

TEST_F(BattleTasksTest, ThePartnersKillsCountOnTheSharedStretchOnly) {
    Stage({.type = BattleType::TEAMWORK_NORMAL});
    const int& kills = Count(TaskType::KillAnyVirus, TaskBattleType::PVE);
    Kill(Spawn({}, Other()));
    EXPECT_EQ(kills, 0);

    // From distance 3 this virus walks onto the stretch that both lanes hold, so its death counts
    // for the player although it was spawned on the partner's lane.
    VirusGo& virus = Spawn({.distance = 3, .speed = 1}, Other());
    session.WaitUntil([] { return !Me().Lane().empty(); }, "the shared stretch");
    Kill(virus);
    EXPECT_EQ(kills, 1);
}

TEST_F(BattleTasksTest, ThePlayersPurchasesPowerUpsAndMergesCountButNotTheComputers) {
    Stage({.deck = {DICE_FIRE}, .otherDeck = {DICE_FIRE}});
    const int rarity = ToInt(DiceModule::Instance().SummaryOf(DICE_FIRE).rare);
    const int& spent = Count(TaskType::CostSp, TaskBattleType::PVP);
    const int& ofKind = Count(TaskType::DicePowerUp, TaskBattleType::PVP, ToInt(DICE_FIRE));
    const int& ofRarity = Count(TaskType::DiceRarePowerUp, TaskBattleType::PVP, rarity);
    const int& ofAny = Count(TaskType::DicePowerUpAny, TaskBattleType::PVP);
    const int& merges = Count(TaskType::DiceMerge, TaskBattleType::PVP);

    for (Fighter* side : {&Me(), &Other()}) {
        side->UpdateSPBalance(100);
        side->DoMerge(Put(DICE_FIRE, 1, 0, *side), Put(DICE_FIRE, 1, 1, *side));
        side->BuyDice();
        side->BuyDice();
        side->Upgrade(DICE_FIRE);
    }
    // Two dice at 10 and 20 and one power-up at 100. Dice placed by Put and the merge are free and
    // do not raise the price of a bought die.
    EXPECT_EQ(spent, 10 + 20 + 100);
    EXPECT_EQ(std::tuple(ofKind, ofRarity, ofAny, merges), std::tuple(1, 1, 1, 1));
}

}  // namespace
