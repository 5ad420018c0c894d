/*
 * Checks the animator with three states that move a chest's lid: one that loops, one that leads on
 * to it and one that simply ends. Two counters record the calls that the states make on their way.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Faults.h"
#include "support/EngineTest.h"

namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // Key times are fractions of the state's length: 0.5 in a state of 0.5 s is reached after
        // 0.25 s.
        animator.AddState("Idle", 1).Rotation(lid, {{0, 0}, {1, 100}}).Call(0, {this, [this] { ++rattles; }}).Loop();
        animator.AddState("Shake", 0.5f).Position(lid, {{0, {0, 0}}, {1, {0, 60}}}).Then("Idle");
        animator.AddState("Open", 0.5f)
            .Scale(lid, {{0, 0}, {1, 2, Ease::OutBack}})
            .Active(lid, {{0, false}, {0.5f, true}})
            .Call(1, {this, [this] { ++openings; }});
    }

    Node& chest = stage.AddChild("chest");
    Node& lid = chest.AddChild("lid");
    Animator& animator = chest.Add<Animator>();
    int rattles = 0;
    int openings = 0;
};

TEST_F(AnimatorTest, TheFirstStateLoopsOnGameTime) {
    Time::SetSpeed(3);
    Wait(0.75);
    // 0.75 s at speed 3 is 2.25 rounds, so the lid is a quarter through its third turn and the
    // call at 0 has come three times.
    EXPECT_NEAR(animator.NormalizedTime(), 2.25, 0.001);
    EXPECT_NEAR(lid.Rotation(), 25, 0.1);
    EXPECT_EQ(rattles, 3);
}

TEST_F(AnimatorTest, AStateReachesItsLastPoseAndThenGoesOnOrLetsGo) {
    animator.Play("Shake");
    Wait(0.6);
    // Idle has no track for the position, so the last pose of Shake stays.
    EXPECT_EQ(lid.AnchoredPosition(), Vec2(0, 60));
    EXPECT_EQ(animator.StateName(), "Idle");

    animator.Play("Open");
    EXPECT_FALSE(lid.IsActive());
    Wait(0.6);
    EXPECT_TRUE(lid.IsActive());
    EXPECT_EQ(lid.Scale().x, 2);
    // Once Open is over it no longer writes the scale, so a value set from outside holds.
    lid.SetScale(5);
    Wait(1);
    EXPECT_EQ(lid.Scale().x, 5);
    EXPECT_EQ(openings, 1);
}

TEST_F(AnimatorTest, ATriggerCutsIntoALoopButWaitsForOtherStates) {
    animator.SetTrigger("Shake");
    animator.SetTrigger("Open");
    Wait(0.4);
    EXPECT_EQ(animator.StateName(), "Shake");
    Wait(0.2);
    // The waiting trigger goes before the state's own way on to Idle.
    EXPECT_EQ(animator.StateName(), "Open");

    animator.SetTrigger("Dance");
    EXPECT_EQ(Faults::Take().size(), 1u);
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingRewinds) {
    animator.Play("Shake");
    Wait(0.25);
    animator.SetEnabled(false);
    Wait(1);
    animator.SetEnabled(true);
    // The second spent disabled does not count: 0.25 s of 0.5 s have played.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5, 0.001);

    chest.SetActive(false);
    chest.SetActive(true);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(animator.NormalizedTime(), 0);
}

}  // namespace
