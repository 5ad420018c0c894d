/*
 * Runs tweens on one node, lets frames pass with Step and Wait, and compares the node's state with
 * values worked out by hand. Slide makes a linear move along x, so its position follows directly
 * from the elapsed time. Note makes callbacks owned by the fixture that add a word to a shared
 * list, which shows which callbacks ran and in what order.
 */
#include <gmock/gmock.h>

#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    Action<> Note(std::string word) {
        return {this, [this, word] { notes.push_back(word); }};
    }
    Tween Slide(float x, float seconds) { return Tweens::MoveLocalX(mover, x, seconds).SetEase(Ease::Linear); }
    float X() const { return mover.LocalPosition().x; }

    Node& mover = stage.AddChild("Mover");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, StartsFromWhereTheNodeIsWhenItsDelayEndsAndEasesOut) {
    Tweens::MoveLocalX(mover, 200, 1).SetDelay(0.5f);
    Wait(0.25);
    // Moved during the delay, so the tween must start from 100 and not from the 0 at which it was
    // made.
    mover.SetLocalPosition({100, 0});
    Wait(0.75);
    // One second has passed, half of it delay. Easing out has covered 1 - 0.5 * 0.5 = 0.75 of the
    // way by then: 100 + 0.75 * 100 = 175.
    EXPECT_NEAR(X(), 175, 0.1);
    Wait(0.6);
    EXPECT_EQ(X(), 200);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, OneOfZeroLengthCompletesAtItsFirstUpdate) {
    Slide(50, 0).OnComplete(Note("done"));
    // Making the tween neither moves the node nor calls back, even at zero length; the jump comes
    // with the first step.
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(notes.empty());
    Step();
    EXPECT_EQ(X(), 50);
    Step();
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, PausingAllSparesOneThatIsMadeAfterwards) {
    Slide(60, 1);
    Wait(0.5);
    Tweens::PauseAll();
    // Made after PauseAll, so it runs to its end while the slide stays at 30, halfway to 60.
    Tweens::Fade(mover, 0, 0.1f).OnComplete(Note("faded"));
    Wait(1);
    EXPECT_NEAR(X(), 30, 0.01);
    EXPECT_THAT(notes, ElementsAre("faded"));
    Tweens::PlayAll();
    Wait(0.6);
    EXPECT_EQ(X(), 60);
}

TEST_F(TweenTest, EndsSilentlyWhenKilledOrWhenItsTargetGoes) {
    const Tween byHandle = Slide(1, 1).OnComplete(Note("by handle"));
    Node& other = stage.AddChild("Other");
    Tweens::Scale(other, 2, 1).OnComplete(Note("by target"));
    Tweens::Fade(mover, 0, 1).OnComplete(Note("with its node"));
    Step();
    // The three tweens end in three ways: through the handle, through the target, and with the
    // destroyed node. None may call its OnComplete.
    byHandle.Kill();
    Tweens::Kill(other);
    mover.Destroy();
    Wait(2);
    EXPECT_FALSE(byHandle);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    Slide(100, 1).SetLoops(2, LoopMode::Yoyo).OnComplete(Note("back"));
    Wait(1.25);
    // A quarter of a second into the way back: 100 - 25 = 75. The callback comes once, after both
    // loops.
    EXPECT_NEAR(X(), 75, 0.1);
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(notes, ElementsAre("back"));

    Slide(100, 1).SetLoops(Tween::kEndless);
    Wait(3.25);
    // Three full rounds and a quarter; a restarting loop jumps back to 0 each time, so x is 25.
    EXPECT_NEAR(X(), 25, 0.1);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenWithinOneLongFrame) {
    Tweens::MakeSequence(*this)
        .Append(Slide(10, 0.01f))
        .AppendCallback({this, [this] { notes.push_back(std::to_string(static_cast<int>(X()))); }})
        .Append(Slide(30, 0.01f))
        .InsertCallback(0, Note("first"))
        .OnComplete(Note("last"));
    // At ten times the speed one frame outlasts both slides. The callback between them must still
    // see 10, the end of the first, and the one inserted at 0 must run first although it was added
    // last.
    Time::SetSpeed(10);
    Step(2);
    EXPECT_THAT(notes, ElementsAre("first", "10", "last"));
    EXPECT_EQ(X(), 30);
}

TEST_F(TweenTest, ASequenceThatKillsItselfStopsThere) {
    const Sequence sequence = Tweens::MakeSequence(*this);
    // The handle is captured by value, and the kill happens while the sequence is being run:
    // neither the next callback nor OnComplete may follow.
    sequence.AppendCallback({this, [sequence] { sequence.Kill(); }}).AppendCallback(Note("too late"));
    sequence.OnComplete(Note("completed"));
    Step(2);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, TypingOverATextKeepsTheLettersNotYetReached) {
    Text& label = mover.Add<Text>();
    label.SetText("19");
    Tweens::Type(label, "205", 3).SetEase(Ease::Linear);
    Step();
    EXPECT_EQ(label.GetText(), "19");
    Wait(1.1);
    // Three letters in three seconds make one a second: after 1.1 seconds "2" has replaced "1" and
    // the old "9" still stands.
    EXPECT_EQ(label.GetText(), "29");
    Wait(2);
    EXPECT_EQ(label.GetText(), "205");
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenPace) {
    Tweens::MoveAlong(mover, {{3, 0}, {3, 1}}, 2).SetEase(Ease::Linear);
    Wait(1.75);
    // The path is 3 + 1 = 4 units long and takes 2 seconds, so 1.75 seconds cover 3.5 units: the
    // whole first leg and half of the second. Equal time per leg would give 0.75 here.
    EXPECT_NEAR(glm::distance(mover.WorldPosition(), Vec2{3, 0.5f}), 0, 0.01);
}

TEST_F(TweenTest, PunchAndShakeComeBackToRest) {
    Tweens::PunchScale(mover, {0.5f, 0.5f}, 0.5f);
    Tweens::Shake(mover, 20, 0.5f);
    Wait(0.05);
    EXPECT_GT(mover.Scale().x, 1);
    EXPECT_NE(mover.LocalPosition(), Vec2{});
    Wait(0.5);
    // Compared exactly: the effects must put back the resting values and leave no rounding
    // remainder.
    EXPECT_EQ(mover.Scale(), Vec2(1, 1));
    EXPECT_EQ(mover.LocalPosition(), Vec2{});
}

}  // namespace
