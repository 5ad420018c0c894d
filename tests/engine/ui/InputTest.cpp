/*
 * Plays finger gestures on buttons, drag handlers and a scroll view, and checks who gets the hit,
 * the click or the drag. Gestures steps the engine through a callback, so input is handled in
 * ordinary frames; the last test fills the input queue by hand instead. AddButton makes buttons of
 * 200 by 100 that add their name to clicks, and DragRecorder logs how a drag begins and ends.
 */
#include <gmock/gmock.h>

#include "engine/core/Faults.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"

namespace {

using testing::ElementsAre;

struct DragRecorder : Component, DragHandler {
    std::vector<std::string> log;
    Vec2 lastWorldPosition{};
    Ref<Node> handsTo;

    void OnBeginDrag(const PointerEvent&) override {
        log.emplace_back("begin");
        // Hands the drag on from inside its own begin notice; the recorder then gets a cancel and
        // no end.
        if (handsTo) Input::HandDragTo(*handsTo);
    }
    void OnDrag(const PointerEvent& event) override { lastWorldPosition = event.WorldPosition(); }
    void OnEndDrag(const PointerEvent&) override { log.emplace_back("end"); }
    void OnCancelDrag() override { log.emplace_back("cancel"); }
};

class InputTest : public EngineTest {
protected:
    Button& AddButton(Node& parent, const std::string& name, Vec2 position = {}) {
        auto& button = parent.AddChild(name, position, {200, 100}).Add<Button>();
        button.onClick.Add({this, [this, name] { clicks.push_back(name); }});
        return button;
    }

    Gestures finger{[this] { Step(); }};
    std::vector<std::string> clicks;
};

TEST_F(InputTest, ALiftedButtonTakesTheHitFromTheCoverInFrontOfIt) {
    Node& buy = AddButton(stage, "buy").node;
    Node& cover = AddButton(stage, "cover").node;
    finger.Tap(buy);
    // Both buttons lie at the same place, and "cover" is in front as the later sibling until the
    // order lifts "buy" above it.
    buy.sorting = Sorting{.order = 1};
    finger.Tap(buy);

    EXPECT_THAT(clicks, ElementsAre("cover", "buy"));
    EXPECT_THAT(Input::HitTest({0, 0}), ElementsAre(&buy, &cover));
}

TEST_F(InputTest, HitsFollowMasksRotationAndScale) {
    Node& mask = stage.AddChild("mask", {}, {400, 150});
    mask.clipsChildren = true;
    Node& upright = AddButton(mask, "upright").node.SetRotation(90);
    // The mask reaches 75 up and down. Turned by 90 degrees, the button reaches 50 sideways and
    // 100 up and down. So (0, 70) is in both, (70, 0) misses the button, and (0, 90) is on the
    // button but cut off by the mask.
    EXPECT_EQ(Input::FrontHit({0, 70}), &upright);
    EXPECT_EQ(Input::FrontHit({70, 0}), nullptr);
    EXPECT_EQ(Input::FrontHit({0, 90}), nullptr);
    upright.SetScale(0);
    EXPECT_EQ(Input::FrontHit({10, 10}), nullptr);
}

TEST_F(InputTest, AClickBubblesUpButStopsAtAButtonThatIsNotInteractable) {
    Node& card = AddButton(stage, "card").node;
    card.AddChild("icon", {}, {50, 50}).catchesPointer = true;
    // The tap lands on the icon, which has no button of its own, so the click climbs to the card.
    finger.Tap(card);
    // The new button lies over the icon. It takes the tap without clicking, and the card behind
    // must not get the click in its place.
    AddButton(card, "locked").interactable = false;
    finger.Tap(card);
    EXPECT_THAT(clicks, ElementsAre("card"));
}

TEST_F(InputTest, AClickNeedsThePressAndTheReleaseOnOneButton) {
    Node& left = AddButton(stage, "left", {-150, 0}).node;
    Node& right = AddButton(stage, "right", {150, 0}).node;
    finger.Drag(left, right);
    // The left button spans -250 to -50, so the finger lifts on the button it pressed and the
    // click counts.
    finger.Drag(left, {-100, 0});
    // The button goes away and comes back under the finger.
    finger.Press(right);
    right.SetActive(false);
    right.SetActive(true);
    finger.Release();
    EXPECT_THAT(clicks, ElementsAre("left"));
}

TEST_F(InputTest, AHeldButtonSinksWithoutLosingItsEdgeOrItsOwnScale) {
    Node& node = AddButton(stage, "ok").node.SetScale(2);
    // At scale 2 the button reaches to x = 200. Once it sinks, its edge is left of 195 and the
    // finger at 199 is outside the visible shape, yet the release must still click.
    finger.Press({199, 0});
    EXPECT_LT(node.CanvasBounds().max.x, 195);
    // The sinking is kept apart from the node's own scale, which game code may read or set
    // meanwhile.
    EXPECT_EQ(node.Scale(), Vec2(2, 2));
    finger.Release();
    Wait(0.3);
    EXPECT_EQ(node.CanvasBounds().max.x, 200);
    EXPECT_THAT(clicks, ElementsAre("ok"));
}

TEST_F(InputTest, ADragBeginsBeyondTheThresholdAndSwallowsTheClick) {
    Node& die = AddButton(stage, "die").node;
    auto& drags = die.Add<DragRecorder>();
    finger.Drag(die, {Input::kDragThreshold - 1, 0});
    // Half a world unit is beyond the threshold, so this gesture is a drag and adds no click; the
    // single "die" comes from the shorter one before.
    finger.Drag(die, {kCanvasUnitsPerWorldUnit / 2, 0});

    EXPECT_THAT(clicks, ElementsAre("die"));
    EXPECT_THAT(drags.log, ElementsAre("begin", "end"));
    EXPECT_FLOAT_EQ(drags.lastWorldPosition.x, 0.5f);
}

TEST_F(InputTest, DeactivationAndTheBackgroundCancelADrag) {
    Node& die = AddButton(stage, "die").node;
    auto& drags = die.Add<DragRecorder>();
    const std::function<void(bool)> absences[] = {[&](bool away) { die.SetActive(!away); },
                                                  [&](bool away) { engine.SetInBackground(away); }};
    for (const auto& setAway : absences) {
        drags.log.clear();
        finger.Press(die);
        finger.MoveTo({50, 0});
        setAway(true);
        setAway(false);
        // The finger is still down after the return and moves further, but the cancelled drag must
        // not begin again, nor may the release end it or click.
        finger.MoveTo({80, 0});
        finger.Release();
        EXPECT_THAT(drags.log, ElementsAre("begin", "cancel"));
    }
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(InputTest, ADragGoesToTheScrollViewAlongItsAxisAndOutwardsAcrossIt) {
    Node& pages = stage.AddChild("pages");
    auto& outer = pages.Add<DragRecorder>();
    auto& scroll = pages.AddChild("list", {}, {400, 400}).Add<ScrollView>();
    Node& content = scroll.node.AddChild("content", {}, {400, 2000});
    scroll.content = content;
    // Without inertia the content stops where the finger leaves it, so its position can be
    // compared.
    scroll.inertia = false;
    Button& card = AddButton(content, "card");

    // A mostly sideways drag runs across the list's axis, so it passes the scroll view and goes to
    // the recorder on "pages".
    finger.Drag(card.node, {90, 5});
    EXPECT_THAT(outer.log, ElementsAre("begin", "end"));
    EXPECT_EQ(content.AnchoredPosition().y, 0);

    finger.Drag(card.node, {5, 160});
    // The content follows for 140 of the 160 units; the first 20, before the drag took hold, do
    // not count.
    EXPECT_NEAR(content.AnchoredPosition().y, 140, 0.01);
    EXPECT_FALSE(card.IsHeld());

    auto& cardDrags = card.node.Add<DragRecorder>();
    cardDrags.handsTo = scroll.node;
    // The card now sits at y = 140, so going to -20 is a way of 160. Less the same 20, the
    // handed-on drag moves the content by 140, back to 0.
    finger.Drag(card.node, {0, -20});
    EXPECT_THAT(cardDrags.log, ElementsAre("begin", "cancel"));
    EXPECT_NEAR(content.AnchoredPosition().y, 0, 0.01);
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(InputTest, AFailingHandlerIsAFaultAndTheQueueGoesOn) {
    // The plus turns the lambda into a plain function pointer, so the callback is added without an
    // owner.
    AddButton(stage, "bad").onClick.Add(+[] { throw std::runtime_error("broken"); });
    Input::QueuePointerDown({});
    Input::QueuePointerUp({});
    Input::QueueBack();
    // One step handles all three queued events: the click throws and becomes a fault, and the back
    // press behind it still arrives. BackPressed holds for that one frame.
    Step();
    EXPECT_EQ(Faults::Take().size(), 1u);
    EXPECT_TRUE(Input::BackPressed());
    Step();
    EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
