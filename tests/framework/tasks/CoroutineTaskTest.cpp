/*
 * Checks that chained tasks run their steps in order, wait in between and find their way back to
 * the pool.
 */
#include "framework/pools/PoolHelper.h"
#include "framework/tasks/CoroutineTask.h"
#include "support/EngineTest.h"

namespace {

class CoroutineTaskTest : public EngineTest {
protected:
    Action<> Write(char letter) {
        return {this, [this, letter] { trace += letter; }};
    }
    static size_t TasksOut() { return PoolHelper::GetShowingItemsSimple<CoroutineTask>().size(); }

    Component& owner = stage.AddChild("Owner").Add<Component>();
    std::string trace;
};

TEST_F(CoroutineTaskTest, RunsUpToEachWaitAndThenReturnsToItsPool) {
    // Execute itself runs the steps up to the first wait; a delay of 0 still lasts until the next
    // frame.
    const auto task = CreatCoroutineTask(owner).Do(Write('a')).Delay(0).Do(Write('b')).Delay(0.5f).Execute();
    EXPECT_EQ(trace, "a");
    // A step added to a running task joins the end of the chain, and the second Execute does not
    // start it over.
    task->Do(Write('c')).Execute();
    Step();
    EXPECT_EQ(trace, "ab");
    Wait(0.45);
    EXPECT_EQ(trace, "ab");
    Wait(0.1);
    EXPECT_EQ(trace, "abc");
    EXPECT_FALSE(task);
    EXPECT_EQ(TasksOut(), 0);
}

TEST_F(CoroutineTaskTest, ATaskThatIsStoppedAndReusedInsideItsOwnStepKeepsTheTwoLivesApart) {
    CoroutineTask& task = Delay(owner, 0);
    const auto restart = [&] {
        task.Stop();
        CoroutineTask& next = Delay(owner, 0.2f);
        // Stop gives the task back at once, so the next one is the same object. The 'x' belongs to
        // the stopped life and must not be written by the new one.
        EXPECT_EQ(&next, &task);
        next.Do(Write('n')).Execute();
    };
    task.Do({this, restart}).Do(Write('x')).Execute();
    Step(2);
    EXPECT_EQ(trace, "");
    Wait(0.3);
    EXPECT_EQ(trace, "n");
    EXPECT_EQ(TasksOut(), 0);
}

TEST_F(CoroutineTaskTest, DiesWithItsOwnersActivityUnlessItHasNone) {
    Delay(owner, 0.1f).Do(Write('o')).Execute();
    TaskHelper::Create().Delay(0.1f).Do(Write('f')).Execute();
    owner.node.SetActive(false);
    Wait(0.2);
    EXPECT_EQ(trace, "f");
    // The task cut off with its owner never wrote its letter and is still out until
    // CheckAndRecycle collects it.
    EXPECT_EQ(TasksOut(), 1);
    TaskHelper::CheckAndRecycle();
    EXPECT_EQ(TasksOut(), 0);
}

}  // namespace
