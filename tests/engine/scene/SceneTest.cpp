/*
 * Runs nodes and components through their life and compares the order of events with a diary.
 * Witness components write "node hook" lines into the fixture's diary, and Read hands these over
 * and empties it, so each expectation covers what happened since the last Read. Step and Wait
 * drive the frames. Later tests cover stale links, faults, routines, the background, scene
 * changes, rectangles and draw order, mostly by looking at the nodes themselves.
 */
#include <gmock/gmock.h>

#include "engine/core/Faults.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

// Writes each hook into a diary, and lets a test act from inside its frame hook.
class Witness : public Component {
public:
    explicit Witness(Diary& diary) : diary(diary) {}

    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("activated"); }
    void OnStarted() override { Note("started"); }
    void OnFrame() override {
        // This runs before the note, so a callback that throws leaves no "frame" line for its
        // witness.
        eachFrame();
        Note("frame");
    }
    void OnDeactivated() override { Note("deactivated"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnAppPause(bool paused) override { Note(paused ? "left" : "returned"); }

    Action<> eachFrame;

private:
    void Note(const std::string& hook) { diary.push_back(node.name + " " + hook); }

    Diary& diary;
};

class SceneTest : public EngineTest {
protected:
    Witness& AddWitness(const std::string& name) { return stage.AddChild(name).Add<Witness>(diary); }
    Diary Read() { return std::exchange(diary, {}); }

    Routine Count(int& steps) {
        // The count goes up after a wait has ended, so it tells how many whole tenths of a second
        // have passed.
        for (;; ++steps) co_await Tenth();
    }
    Routine Tenth() { co_await WaitSeconds{0.1f}; }
    Routine Fail() {
        co_await kNextFrame;
        throw std::runtime_error("broken");
    }
    Routine AwaitFailure() {
        // The exception thrown in the inner routine comes out of this co_await, so the line below
        // is not reached and the fault is reported for the outer routine that was started on a
        // component.
        co_await Fail();
        diary.emplace_back("went on");
    }

    Diary diary;
};

TEST_F(SceneTest, HooksRunInTheirOrder) {
    Templates::Register("Things/a", [this](Node& root) {
        root.Add<Witness>(diary);
        root.AddChild("b").Add<Witness>(diary);
        // Switched off before the builder returns, this witness hears no hook in the whole test,
        // not even "destroyed".
        root.AddChild("asleep").Add<Witness>(diary).node.SetActive(false);
        // Hooks wait until the whole tree is built; otherwise "a created" would already be in the
        // diary.
        EXPECT_THAT(diary, IsEmpty());
    });
    Ref<Node> a = Templates::Instantiate("Things/a");
    EXPECT_THAT(Read(), ElementsAre("a created", "b created", "a activated", "b activated"));
    Step();
    EXPECT_THAT(Read(), ElementsAre("a started", "b started", "a frame", "b frame"));

    a->SetActive(false);
    EXPECT_THAT(Read(), ElementsAre("a deactivated", "b deactivated"));
    Step();
    a->SetActive(true);
    // Destroying takes effect at the end of the next frame: both witnesses still get that frame,
    // and only then are deactivated and destroyed. "started" does not come a second time after the
    // reactivation.
    a->Destroy();
    EXPECT_THAT(Read(), ElementsAre("a activated", "b activated"));
    Step();
    EXPECT_THAT(Read(),
                ElementsAre("a frame", "b frame", "a deactivated", "b deactivated", "a destroyed", "b destroyed"));
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, ObjectsStartInTreeOrderAndOnlyWhileRunning) {
    AddWitness("late");
    AddWitness("early").node.SetSiblingIndex(0);
    Witness& hidden = AddWitness("hidden");
    hidden.SetEnabled(false);
    Read();
    Step();
    // Starting follows the tree, where "early" was moved to the front, while the frame hooks
    // follow the order in which the witnesses were added.
    EXPECT_THAT(Read(), ElementsAre("early started", "late started", "late frame", "early frame"));
    // A component that is disabled from the outset gets its start only once it has been enabled.
    hidden.SetEnabled(true);
    Step();
    EXPECT_THAT(Read(), testing::Contains("hidden started"));
}

TEST_F(SceneTest, AStaleLinkThrowsAndItsCallbacksAreSkipped) {
    Ref<Node> link = stage.AddChild("gone");
    bool called = false;
    // The first argument is the owner: once that node is gone, calling the action does nothing.
    const Action<> callback{link.Get(), [&called] { called = true; }};
    link->Destroy();
    Step();
    // A new node is made after the old one went, so the link must not be taken for a link to the
    // newcomer.
    stage.AddChild("takes the free slot");

    EXPECT_THROW(link->SetActive(true), NullReferenceError);
    callback();
    EXPECT_FALSE(called);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfInsideItsOwnCallback) {
    Ref<Witness> witness = AddWitness("a");
    witness->eachFrame = {witness.Get(), [witness, word = std::string(100, 'x'), this] {
                              // The callback clears the very action it is running from, then still
                              // reads its captures. The action must therefore keep the running
                              // callable alive until it returns; the long string would show a
                              // captured value that was freed too early.
                              witness->eachFrame = nullptr;
                              witness->node.Destroy();
                              // Of the 100 letters, substr(99) leaves the last one, hence the "x"
                              // in the diary.
                              diary.push_back(word.substr(99));
                          }};
    Read();
    Step();
    EXPECT_THAT(Read(), ElementsAre("a started", "x", "a frame", "a deactivated", "a destroyed"));
    EXPECT_FALSE(witness);
}

TEST_F(SceneTest, AnExceptionIsAFaultAndTheFrameGoesOn) {
    Witness& broken = AddWitness("broken");
    broken.eachFrame = [] { throw std::runtime_error("oops"); };
    broken.StartRoutine(AwaitFailure());
    AddWitness("sound");
    Step();
    EXPECT_EQ(diary.back(), "sound frame");
    // The first entry is the node's name and the message from the frame hook; the second names the
    // routine's owner, then the message thrown in Fail. Both arise in one step, and the witness
    // added later still gets its frame.
    EXPECT_THAT(Faults::Take(), ElementsAre("broken: oops", "a routine of broken: broken"));
}

TEST_F(SceneTest, RoutinesFollowGameTimeAndDieWithDeactivation) {
    Witness& owner = AddWitness("owner");
    int steps = 0;
    const RoutineHandle routine = owner.StartRoutine(Count(steps));
    Wait(1);
    EXPECT_EQ(steps, 10);
    // At double speed one second of waiting holds two seconds of game time, so 20 more tenths join
    // the first 10.
    Time::SetSpeed(2);
    Wait(1);
    EXPECT_EQ(steps, 30);

    owner.node.SetActive(false);
    // Switching the node on again does not revive the routine: the count stays at 30 and the
    // handle reports that it has ended.
    owner.node.SetActive(true);
    Wait(1);
    EXPECT_EQ(steps, 30);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, NoFramesRunInTheBackgroundAndTheFirstAfterwardsIsShort) {
    AddWitness("a");
    Step();
    Read();
    // The engine is already in the foreground, so this call must not write "a returned".
    engine.SetInBackground(false);
    engine.SetInBackground(true);
    // Thirty seconds pass on the real clock without a frame. The next frame's delta is capped at
    // kMaxFrameSeconds, so the game does not leap ahead by that time.
    Wait(30);
    engine.SetInBackground(false);
    Step();
    EXPECT_THAT(Read(), ElementsAre("a left", "a returned", "a frame"));
    EXPECT_FLOAT_EQ(Time::Delta(), Time::kMaxFrameSeconds);
    EXPECT_GT(Time::Real(), 30);
}

TEST_F(SceneTest, AHeldBackSceneReplacesAllButTheKeptNodes) {
    Ref<Node> kept, lost;
    Templates::Register("Scene/First", [&](Node& root) {
        kept = root.AddChild("kept");
        lost = root.AddChild("lost");
    });
    Templates::Register("Scene/Second", [](Node&) {});
    Scenes::Start("First");
    kept->KeepAcrossScenes();

    const auto load = Scenes::Load("Second");
    // While activation is held back the old scene stays up, however many frames pass; "lost" goes
    // in the step after it is allowed.
    load->allowActivation = false;
    Step(5);
    EXPECT_TRUE(lost);
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && kept && !lost && stage.Find("Second"));
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
    Node& parent = stage.AddChild("parent", {100, 0}, {200, 100});
    // Anchored to the parent's upper right corner at (100 + 100, 50), with an offset of (-10, 0),
    // this gives (190, 50).
    Node& corner = parent.AddChild("corner", {-10, 0}, {20, 20}).SetAnchor({1, 1});
    Node& filler = parent.AddChild("filler").Stretch({5, 5});
    EXPECT_EQ(corner.CanvasPosition(), Vec2(190, 50));

    // The offset scales along with the parent: (200 - 10, 50) * 2 + (100, 0) = (480, 100). Size
    // ignores the scale, so the filler measures 400 - 2 * 5 by 100 - 2 * 5.
    parent.SetSize({400, 100}).SetScale(2);
    EXPECT_EQ(corner.CanvasPosition(), Vec2(480, 100));
    EXPECT_EQ(filler.Size(), Vec2(390, 90));

    parent.SetRotation(90);
    corner.SetWorldPosition({1, -1});
    // With true the node keeps its place and looks on the canvas, so the scale of 2 it had from
    // its parent becomes its own.
    corner.SetParent(stage, true);
    EXPECT_LT(glm::distance(corner.CanvasPosition(), Vec2(133.4f, -133.4f)), 1e-3f);
    EXPECT_EQ(corner.Scale(), Vec2(2, 2));
}

TEST_F(SceneTest, ASortingOverrideLiftsASubtreeOutOfItsMask) {
    Node& mask = stage.AddChild("mask", {}, {10, 10});
    Node& lifted = mask.AddChild("lifted");
    Node& masked = mask.AddChild("masked");
    // Catching the pointer is what gives the two children an entry in the draw order; the mask
    // itself gets none.
    mask.clipsChildren = lifted.catchesPointer = masked.catchesPointer = true;
    mask.alpha = 0.5f;
    // The override moves the node behind its sibling in the list, so it is drawn later, and swaps
    // the mask's clip for the stage's. The alpha of 0.5 is still inherited.
    lifted.sorting = {0, 1};

    DrawOrder order;
    const auto& entries = order.Collect();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].clip, mask.LocalRect());
    EXPECT_EQ(entries[1].node, &lifted);
    EXPECT_EQ(entries[1].clip, stage.LocalRect());
    EXPECT_EQ(entries[1].alpha, 0.5f);
}

}  // namespace
