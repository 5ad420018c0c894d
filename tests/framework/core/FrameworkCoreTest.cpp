/*
 * Checks how long singletons live and how a state machine behaves while a state takes its time to
 * leave. The singleton tests hold weak references that turn empty once their object is destroyed,
 * which takes a frame. The state tests keep the callback that ends an exit and call it by hand,
 * then compare the order of the notes that the states and the hook have left.
 */
#include <gmock/gmock.h>

#include "framework/core/MonoSingleton.h"
#include "framework/core/StateManager.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

struct Registry : Singleton<Registry> {
    // TryInstance looks without creating, so the constructor can record that the instance is not
    // yet published; OnInit, run later, finds it.
    Registry() : seenInConstructor(TryInstance()) {}
    void OnInit() override { seenInInit = TryInstance(); }

    Registry* seenInConstructor;
    Registry* seenInInit = nullptr;
};

struct Keeper : MonoSingleton<Keeper> {
    static constexpr std::string_view kTypeName = "Keeper";
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, ExistsFromItsInitOnAndIsMadeAnewAfterDisposal) {
    const Ref<Registry> first = Registry::Instance();
    EXPECT_EQ(first->seenInConstructor, nullptr);
    EXPECT_EQ(first->seenInInit, first);

    first->Dispose();
    // The replacement is there at once, while the old object need only be gone after the following
    // Step.
    EXPECT_NE(&Registry::Instance(), first);
    Step();
    EXPECT_FALSE(first);
}

TEST_F(SingletonTest, ASecondComponentRemovesItselfAndALostOneIsReplaced) {
    const Ref<Keeper> first = Keeper::Instance();
    const Ref<Keeper> second = stage.AddChild("Second").Add<Keeper>();
    Step();
    // The later component gives way and the first stays the instance.
    EXPECT_FALSE(second);
    EXPECT_EQ(&Keeper::Instance(), first);

    first->node.Destroy();
    Step();
    EXPECT_FALSE(first);
    // With its node destroyed, the component is made again on a node named after kTypeName.
    EXPECT_EQ(Keeper::Instance().node.name, "Keeper");
}

class StateManagerTest : public EngineTest {
protected:
    // Its exit lasts until the test ends it.
    struct SlowState : IState<char, Object> {
        SlowState(char id, StateManagerTest& test) : id(id), test(test) {}

        char GetId() const override { return id; }
        void Enter(const StateData&) override { test.Note("enter", id); }
        // The callback is kept in the fixture, so a test can change the machine between the start
        // and the end of an exit.
        void Exit(Action<> onExit) override { test.endExit = std::move(onExit); }
        void DeInit() override { test.Note("deinit", id); }

        char id;
        StateManagerTest& test;
    };

    StateManagerTest() {
        machine.Init(*this);
        // Registering 'b' before 'a' lets the notes of DeInit show that it follows the order of
        // registration, not of the ids.
        for (const char id : {'b', 'a'}) machine.RegisterState(id, std::make_unique<SlowState>(id, *this));
        // The hook runs when the current state has already been switched but before it is entered,
        // so "hook b" comes ahead of "enter b".
        machine.stateDidChange = {this, [this] { Note("hook", machine.CurState()->GetId()); }};
    }
    void Note(std::string_view what, char id) { notes.push_back(std::string(what) + ' ' + id); }

    StateManager<char, Object> machine;
    Action<> endExit;
    std::vector<std::string> notes;
};

TEST_F(StateManagerTest, TheNextStateIsEnteredWhenTheCurrentOneHasLeft) {
    machine.ChangeState('a');
    machine.ChangeState('a');
    // Asking for the current state again starts no exit, so no callback has been stored.
    EXPECT_FALSE(endExit);
    machine.ChangeState('b');
    EXPECT_EQ(machine.CurState()->GetId(), 'a');
    endExit();
    EXPECT_THAT(notes, ElementsAre("hook a", "enter a", "hook b", "enter b"));
}

TEST_F(StateManagerTest, AnExitThatEndsLateEntersTheStateAskedForEvenIfItsKeyWasTakenMeanwhile) {
    machine.ChangeState('a');
    machine.ChangeState('b');
    // The new state under 'b' calls itself 'c', so the notes would tell if the pending change
    // looked its key up again instead of keeping the state it was asked for.
    machine.RegisterState('b', std::make_unique<SlowState>('c', *this));
    endExit();
    EXPECT_EQ(machine.CurState()->GetId(), 'b');
    EXPECT_THAT(notes, ElementsAre("hook a", "enter a", "hook b", "enter b"));
}

TEST_F(StateManagerTest, AnExitThatEndsAfterTheMachineEntersNothing) {
    machine.ChangeState('a');
    machine.ChangeState('b');
    machine.DeInit();
    // The callback outlives the machine's states, so a late call must do nothing; no "enter b"
    // follows the two "deinit" notes.
    endExit();
    EXPECT_THAT(notes, ElementsAre("hook a", "enter a", "deinit b", "deinit a"));
}

}  // namespace
