/*
 * Follows daily and weekly tasks from unlocking, through drawing and rerolling, to progress,
 * completion and restoring from a cloud copy. The module works on the player's task record, and
 * the fixture holds references to both, so tests can set up the record and read it back directly.
 * Deeds go in through `OnTaskProcess`, while `OnTaskProgressCovert` credits what the player has
 * already achieved. Tables come from the shipped configuration unless a test writes its own.
 */
#include <gmock/gmock.h>

#include "app/config/ConfigHelper.h"
#include "app/config/beans/DailyLoginAwardsBean.h"
#include "app/tasks/TaskModule.h"
#include "support/EventLog.h"
#include "support/LogCapture.h"
#include "support/RecordsTest.h"
#include "support/TemporaryResources.h"

using testing::ElementsAre;

namespace {

class TaskModuleTest : public RecordsTest {
protected:
    using enum EventID;

    // Large enough that the draws come from the regular tables and no longer from the fixed plan
    // of the first days.
    static constexpr int kPastThePlan = 100;

    // Adds a task to the day's.
    Task& SetTask(TaskType type, int need, TaskBattleType battle = TaskBattleType::None,
                  int item = TaskCellBean::kAnyItem) {
        info.dailyTasks.push_back(std::make_shared<Task>(
            TaskCellBean{.taskType = type, .taskNeedTimes = need, .taskItemId = item, .taskBattleType = battle}));
        // Gives the new task credit for what already holds, so a task such as linking an account
        // can be complete as soon as it is added.
        tasks.OnTaskProgressCovert();
        // The reference stays valid when more tasks are added: the vector may move its pointers,
        // but not the tasks they own.
        return *info.dailyTasks.back();
    }

    // Uses `at`, so a missing task throws instead of reading past the end.
    std::vector<int> DailyIds() const { return {info.dailyTasks.at(0)->cell.id, info.dailyTasks.at(1)->cell.id}; }

    TaskInfo& info = PlayerData::taskInfo();
    TaskModule& tasks = TaskModule::Instance();
};

}  // namespace

TEST_F(TaskModuleTest, TasksOpenAfterFiveBattlesWithTheFixedPlan) {
    EventLog events{ON_TASK_WEEK_FRESH, ON_TASK_DAY_FRESH};
    // Each pair misses one condition: four battles with a late guide step, then five battles with
    // step 40. Step 41 with five battles opens the tasks.
    for (const auto& [battles, step] : {std::pair(4, 60), std::pair(5, 40)}) {
        PlayerData::battleInfo().SetNumPVEA(battles);
        counters.GuideStepID = step;
        tasks.CheckUnlock();
        tasks.OnDayRefresh();
        EXPECT_FALSE(info.dailyLoginReward);
    }
    counters.GuideStepID = 41;
    tasks.CheckUnlock();
    // The second call must change nothing, so each refresh event appears once.
    tasks.CheckUnlock();
    EXPECT_THAT(events.Take(), ElementsAre(ON_TASK_WEEK_FRESH, ON_TASK_DAY_FRESH));
    EXPECT_GT(std::min(info.dailyLoginReward->giftID1, info.dailyLoginReward->giftID2), 0);

    const auto plan = ConfigHelper::GetConfig<TaskCellBean>(TaskCellBean::kFirstDaily);
    EXPECT_THAT(DailyIds(), ElementsAre(plan[0].id, plan[1].id));
    info.todayVideoFreshDailyTaskTimes = 3;
    tasks.OnDayRefresh();
    // The fixed plan is followed in order, two rows a day: rows 0 and 1 first, then 2 and 3. The
    // new day also resets the count of video rerolls.
    EXPECT_THAT(DailyIds(), ElementsAre(plan[2].id, plan[3].id));
    EXPECT_EQ(info.todayVideoFreshDailyTaskTimes, 0);
}

TEST_F(TaskModuleTest, ADrawOrARerollNeverRepeatsTheTaskBefore) {
    MakeVeteran();
    info.dailyTaskTimes = info.weekTaskTimes = kPastThePlan;
    tasks.CheckUnlock();
    for (int day = 0; day < 60; ++day) {
        // The level rises every three days, from 1 up to 1 + 59 / 3 = 20, so the draws are tried
        // at each of these levels.
        user.playerLv = 1 + day / 3;
        const std::vector<int> before = DailyIds();
        const int weekBefore = info.weekTasks.at(0)->cell.id;
        tasks.OnWeekRefresh();
        tasks.OnDayRefresh();
        EXPECT_NE(info.weekTasks.at(0)->cell.id, weekBefore);
        for (const int slot : {0, 1}) {
            const Task& drawn = *info.dailyTasks[slot];
            EXPECT_NE(drawn.cell.id, before[slot]);
            // A row's level is an upper limit: it is drawn only for players who are not above it.
            EXPECT_GE(drawn.cell.playerLv, user.playerLv);
            const auto rerolled = tasks.FreshDailyTask(drawn);
            EXPECT_EQ(info.dailyTasks[slot], rerolled);
            EXPECT_NE(rerolled->cell.id, drawn.cell.id);
            // The slot fixes the difficulty, 1 for the first and 2 for the second, and a reroll
            // keeps it.
            EXPECT_EQ(rerolled->cell.taskdiff, slot + 1);
        }
    }
    // Only a task from the day's list can be rerolled; a weekly one isn't found there.
    EXPECT_THROW(tasks.FreshDailyTask(*info.weekTasks[0]), std::out_of_range);
}

TEST_F(TaskModuleTest, AGroupWithoutAnotherRowSetsTheSameTaskAfresh) {
    MakeVeteran();
    info.dailyTaskTimes = kPastThePlan;
    const TemporaryResources resources;
    resources.Write("Config/Bean/" + ConfigHelper::GetTypeName<DailyLoginAwardsBean>(),
                    SerializeUtil::SerializeToBinary(std::vector{DailyLoginAwardsBean{1, 1, 1}}));
    // One row for each difficulty leaves no alternative, so avoiding the previous task has to give
    // way or the draw would have nothing to pick.
    resources.Write("Config/Bean/" + ConfigHelper::GetTypeName<TaskCellBean>(TaskCellBean::kDaily),
                    SerializeUtil::SerializeToBinary(
                        std::vector{TaskCellBean{.id = 1, .taskdiff = 1}, TaskCellBean{.id = 2, .taskdiff = 2}}));
    tasks.OnDayRefresh();
    info.dailyTasks[0]->isClaimRewards = true;
    tasks.OnDayRefresh();
    EXPECT_THAT(DailyIds(), ElementsAre(1, 2));
    // The same row comes back as a new task, without the claim made on the old one.
    EXPECT_FALSE(info.dailyTasks[0]->isClaimRewards);
}

TEST_F(TaskModuleTest, ADeedCountsWhereItsBattleAndItemFit) {
    using enum TaskBattleType;
    // The goal is far above the sum, so no count is capped. The amounts are powers of ten, so each
    // digit of a total tells which deed was counted.
    const Task& anything = SetTask(TaskType::KillVirus, 99999);
    const Task& forReal = SetTask(TaskType::KillVirus, 99999, PVP_PVE);
    const Task& brutes = SetTask(TaskType::KillVirus, 99999, None, 2);
    tasks.OnTaskProcess(TaskType::KillVirus, PVP, 2, 1);
    tasks.OnTaskProcess(TaskType::KillVirus, PVE, 1, 10);
    tasks.OnTaskProcess(TaskType::KillVirus, Train, 2, 100);
    tasks.OnTaskProcess(TaskType::KillVirus, None, {}, 1000);
    tasks.OnTaskProcess(TaskType::KillAnyVirus, PVP, 2, 10000);
    // The four KillVirus deeds give 1 + 10 + 100 + 1000. The second task takes only PvP and PvE,
    // giving 11; the third takes only item 2, giving 1 + 100. KillAnyVirus is a different type and
    // adds to none.
    EXPECT_EQ(anything.currentTimes, 1111);
    EXPECT_EQ(forReal.currentTimes, 11);
    EXPECT_EQ(brutes.currentTimes, 101);
}

TEST_F(TaskModuleTest, AWaveTaskKeepsTheMostWavesCleared) {
    const Task& task = SetTask(TaskType::PveWave, 10);
    // Reaching wave 4 means 3 cleared. A later run to wave 2 doesn't lower that, and wave 20 is
    // capped at the goal of 10.
    for (const auto& [wave, progress] : {std::pair(4, 3), std::pair(2, 3), std::pair(8, 7), std::pair(20, 10)}) {
        tasks.OnTaskProcess(TaskType::PveWave, TaskBattleType::PVE, {}, wave);
        EXPECT_EQ(task.currentTimes, progress);
    }
}

TEST_F(TaskModuleTest, EachCompletionCountsOnce) {
    const Task& finish = SetTask(TaskType::FinishTask, 5);
    SetTask(TaskType::DiceMerge, 2);
    EventLog events{ON_TASK_COMPLETE};
    // The second merge completes the task; the two after it must not count as further completions.
    for (int merge = 0; merge < 4; ++merge) tasks.OnTaskProcess(TaskType::DiceMerge);
    EXPECT_EQ(finish.currentTimes, 1);

    PlayerData::serverInfo().facebookID = "someone";
    EXPECT_TRUE(SetTask(TaskType::LinkAccount, 1).IsTaskComplete());
    // The linked account was credited when its task was set, so converting again must not count it
    // twice.
    tasks.OnTaskProgressCovert();
    EXPECT_EQ(finish.currentTimes, 2);
    EXPECT_EQ(events.Take().size(), 2u);
}

TEST_F(TaskModuleTest, ACloudCopyRestoresTheTasksThatTheTablesKnow) {
    MakeVeteran();
    tasks.CheckUnlock();
    info.dailyTasks[0]->currentTimes = 3;
    info.weekTasks[0]->isClaimRewards = true;
    TaskInfo::TaskProgress copy = info.GetTaskProgress();
    // No table has this id, so the second entry can't be restored and the task in that slot stays.
    copy.dts[1].cellid = -1;
    tasks.OnDayRefresh();
    tasks.OnWeekRefresh();
    // Read after the refresh, because this is the task that must survive the restore.
    const int keptId = DailyIds()[1];

    info.CovertProgress(copy);
    EXPECT_THAT(DailyIds(), ElementsAre(copy.dts[0].cellid, keptId));
    EXPECT_EQ(info.GetTaskProgress().dts[0].giftIds, copy.dts[0].giftIds);
    EXPECT_TRUE(info.weekTasks.at(0)->isClaimRewards);
    EXPECT_EQ(info.dailyTaskTimes, 1);
    tasks.OnTaskProcess(info.dailyTasks[0]->cell.taskType);
    // Counting goes on from the restored 3.
    EXPECT_EQ(info.dailyTasks[0]->currentTimes, 4);
}

TEST_F(TaskModuleTest, EveryShippedTaskHasWordsAndAReward) {
    for (const auto table : {"Daily", "Week", "FirstDaily", "FirstWeek"}) {
        for (const TaskCellBean& cell : ConfigHelper::GetConfig<TaskCellBean>(table)) {
            Task task(cell);
            EXPECT_NE(task.GetDescription(), "") << cell.id;
            EXPECT_FALSE(task.GiftBeans().empty()) << cell.id;
        }
    }
    EXPECT_EQ(SetTask(TaskType::KillVirus, 8, TaskBattleType::PVP, 2).GetDescription(),
              "Defeat 8 Brute viruses, in PvP");
    // With a goal of 1 the number is left out of the sentence.
    EXPECT_EQ(SetTask(TaskType::KillBossVirus, 1, TaskBattleType::None, 4).GetDescription(), "Defeat King Roar");

    const LogCapture log;
    // Type 0 has no wording: the task is logged in full and the call throws.
    EXPECT_THROW(SetTask(TaskType{}, 7).GetDescription(), std::out_of_range);
    EXPECT_THAT(log.lines,
                ElementsAre(testing::MatchesRegex(R"(\[Task\] Error TaskType: 0, \{"id":.*"taskNeedTimes":7,.*\})")));
}
