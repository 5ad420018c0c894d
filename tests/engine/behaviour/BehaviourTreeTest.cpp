/*
 * Builds small behaviour trees out of tasks that write to one shared string, then compares that
 * string with the expected order of calls. Wake hands the tree its root and wakes the tasks, and
 * Tick makes one decision from the root down. TraceOfTick clears the string first, so it shows a
 * single tick without the waking before it.
 */
#include "engine/behaviour/BehaviourTree.h"
#include "engine/behaviour/Composites.h"
#include "engine/core/Action.h"
#include "support/EngineTest.h"

namespace {

// Notes its hooks as "wake-a", "(a" and ")".
class NotingTask : public BehaviourTask {
public:
    NotingTask(std::string& trace, std::string name, BehaviourStatus answer, Action<> effect)
        : trace(trace), name(std::move(name)), answer(answer), effect(std::move(effect)) {}

private:
    void OnWake() override { trace += "wake-" + name + " "; }
    void OnStart() override { trace += "(" + name; }
    BehaviourStatus OnUpdate() override {
        // Runs between the two brackets, so a task that stops the tree still closes its own. Tasks
        // built without an effect come through here too and rely on an empty Action being
        // callable.
        effect();
        trace += ")";
        return answer;
    }

    std::string& trace;
    std::string name;
    BehaviourStatus answer;
    Action<> effect;
};

class BehaviourTreeTest : public EngineTest {
protected:
    Behaviour::TaskPtr Yes(const char* name) {
        return Behaviour::Task<NotingTask>(trace, name, BehaviourStatus::Success, nullptr);
    }
    Behaviour::TaskPtr No(const char* name, Action<> effect = {}) {
        return Behaviour::Task<NotingTask>(trace, name, BehaviourStatus::Failure, effect);
    }
    std::string TraceOfTick() {
        trace.clear();
        tree.Tick();
        return trace;
    }

    std::string trace;
    BehaviourTree& tree = stage.AddChild("fighter").Add<BehaviourTree>();
};

}  // namespace

TEST_F(BehaviourTreeTest, EveryTickDecidesAfreshAndFramesDoNothing) {
    using namespace Behaviour;
    EXPECT_EQ(TraceOfTick(), "");
    tree.Wake(Selector(Sequence(Inverter(Yes("a")), Yes("b")), Selector(No("c")), Sequence(Inverter(No("d")), Yes("e")),
                       Yes("f")));
    Step(3);
    // All tasks are woken once, in tree order, even those that no tick will reach; the three
    // frames add nothing.
    EXPECT_EQ(trace, "wake-a wake-b wake-c wake-d wake-e wake-f ");
    // The inverted a fails its sequence before b, and c fails its selector. The inverted d
    // succeeds, so e runs and succeeds, which settles the outer selector before f.
    EXPECT_EQ(TraceOfTick(), "(a)(c)(d)(e)");
    EXPECT_EQ(TraceOfTick(), "(a)(c)(d)(e)");
}

TEST_F(BehaviourTreeTest, ATaskThatStopsTheTreeIsTheLastToRun) {
    tree.Wake(Behaviour::Selector(No("a", {this, [this] { tree.SetEnabled(false); }}), Yes("b")));
    // The failing a would normally send the selector on to b, but a has switched the tree off by
    // then.
    EXPECT_EQ(TraceOfTick(), "(a)");
    EXPECT_EQ(TraceOfTick(), "");

    tree.SetEnabled(true);
    tree.Wake(Yes("next"));
    EXPECT_EQ(TraceOfTick(), "(next)");
}
