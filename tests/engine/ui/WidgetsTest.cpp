/*
 * Drives scroll views, sliders, text inputs and layouts with simulated input and compares
 * positions, values and heard callbacks with numbers worked out by hand. The widgets hang below
 * the fixture's stage, and the gesture helper is handed the fixture's Step so that it can run
 * frames itself. Queued input and new layouts need such frames to take effect, so their checks
 * follow a Step, a Wait or a gesture. One test rebuilds a layout directly instead, without a
 * frame.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "support/EngineTest.h"
#include "support/Gestures.h"

namespace {

class WidgetsTest : public EngineTest {
protected:
    // A list 400 high whose content hangs from its top.
    ScrollView& AddList(float contentHeight) {
        auto& scroll = stage.AddChild("list", {}, {400, 400}).Add<ScrollView>();
        // Anchor and pivot both lie on the top edge, so an anchored y of 0 shows the start and a
        // larger y is the distance scrolled. The end lies at contentHeight - 400, which is 600 for
        // a content of 1000.
        scroll.content =
            scroll.node.AddChild("content", {}, {400, contentHeight}).SetAnchor({0.5f, 1}).SetPivot({0.5f, 1});
        return scroll;
    }

    Gestures finger{[this] { Step(); }};
};

TEST_F(WidgetsTest, AFlickGlidesOnAndComesToRestButAHeldListDoesNot) {
    ScrollView& list = AddList(5000);
    finger.Press({0, -80});
    finger.MoveTo({0, 80});
    // Holding still lets the speed of the move fade before the release, so the content stays at
    // 140, which is 20 less than the finger's travel of 160.
    Wait(0.5);
    finger.Release();
    Wait(1);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 140, 0.01);

    finger.Drag({0, -80}, {0, 80});
    Wait(4);
    // The list starts at 140 and the finger adds at most 160, so passing 600 takes a glide after
    // the release.
    EXPECT_GT(list.content->AnchoredPosition().y, 600);
    EXPECT_EQ(list.Velocity(), Vec2{});
}

TEST_F(WidgetsTest, AListGivesAtItsEndAndSpringsBack) {
    // The second content is shorter than the view and has no room to scroll, yet must give and
    // return in the same way.
    for (const float contentHeight : {1000.0f, 100.0f}) {
        ScrollView& list = AddList(contentHeight);
        finger.Press({0, 150});
        finger.MoveTo({0, -150});
        // The finger pulls 300 past the start; the content follows, but by less than 200.
        EXPECT_THAT(list.content->AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
        finger.Release();
        Wait(1.5);
        EXPECT_EQ(list.content->AnchoredPosition().y, 0);
    }
}

TEST_F(WidgetsTest, TheWheelScrollsToTheEndAndListenersHearEachChange) {
    ScrollView& list = AddList(1000);
    std::vector<float> heard;
    list.onValueChanged.Add({this, [&](Vec2 position) { heard.push_back(position.y); }});
    list.SetVerticalPosition(0.75f);
    Step(3);
    // A vertical position of 1 is the top and 0 the end, so 0.75 of a range of 600 gives (1 -
    // 0.75) * 600 = 150. Three frames pass, but the one change is heard once.
    EXPECT_EQ(list.content->AnchoredPosition().y, 150);
    EXPECT_THAT(heard, testing::ElementsAre(0.75f));

    Input::QueueWheel(-20);
    Wait(1);
    EXPECT_NEAR(list.content->AnchoredPosition().y, 600, 0.01);

    // The item sits in the middle of the content, 500 down. Less half the view that is y = 300,
    // half of the range.
    list.CentreOn(list.content->AddChild("item"));
    EXPECT_NEAR(list.VerticalPosition(), 0.5f, 0.001);
}

// A list is filled and placed in the frame it opens, before its column has grown to hold the rows.
TEST_F(WidgetsTest, AListPlacedBeforeItsLayoutRestsWhereItWasPut) {
    struct Case {
        const char* how;
        std::function<void(ScrollView&)> place;
        float expected;
    };
    // Ten rows of 100 make a content of 1000 in a view of 400. Row 7 has its middle at 750, and
    // taking off half the view leaves 550.
    const std::vector<Case> cases{
        {"anchored",
         [](ScrollView& list) {
             list.content->SetAnchoredPosition({0, 250});
         },
         250},
        {"normalised", [](ScrollView& list) { list.SetVerticalPosition(0); }, 1000 - 400},
        {"centred", [](ScrollView& list) { list.CentreOn(list.content->Child(7)); }, 7 * 100 + 50 - 200},
    };
    for (const Case& c : cases) {
        ScrollView& list = AddList(400);
        list.content->Add<ColumnLayout>();
        list.content->Add<SizeFitter>(FitAxes::Height).minSize = {400, 400};
        for (int row = 0; row < 10; ++row) list.content->AddChild("row", {}, {400, 100});
        // No frame has run yet, so the content is still 400 high with nothing to scroll; the
        // wanted place has to survive until the rows have stretched it.
        c.place(list);
        Wait(1);
        EXPECT_EQ(list.content->AnchoredPosition().y, c.expected) << c.how;
        list.node.Destroy();
        Step();
    }
}

TEST_F(WidgetsTest, ASliderFillsItsShareAndFollowsThePointerOnlyIfInteractable) {
    auto& slider = stage.AddChild("bar", {}, {200, 20}).Add<Slider>();
    slider.SetFillRect(slider.node.AddChild("fill"));
    slider.SetValue(0.25f);
    finger.Tap({50, 0});
    // The bar spans -100 to 100, so a quarter fills it up to -50. The tap before this changed
    // nothing, as the slider was not yet interactable.
    EXPECT_EQ(slider.FillRect()->CanvasBounds(), (Rect{{-100, -10}, {-50, 10}}));

    slider.SetInteractable(true);
    finger.Tap({50, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    // The pointer ends beyond the bar in both directions: the drag is still followed and the value
    // stops at 1.
    finger.Drag({0, 0}, {300, 40});
    EXPECT_EQ(slider.Value(), 1);

    slider.SetValue(std::nanf(""));
    EXPECT_FALSE(slider.FillRect()->IsActive());
}

TEST_F(WidgetsTest, ATextInputEditsAndLimitsWholeCharacters) {
    auto& field = stage.AddChild("name", {}, {300, 60}).Add<TextInput>();
    field.placeholder = field.node.AddChild("hint");
    field.characterLimit = 4;
    std::vector<std::string> heard;
    field.onValueChanged.Add({this, [&](const std::string& text) { heard.push_back(text); }});
    field.onSubmit.Add({this, [&](const std::string& text) { heard.push_back("submit " + text); }});

    Input::QueueText("unheard");
    finger.Tap(field.node);
    // The line break is dropped and the limit counts characters, not bytes, so "aé骰子" fits and
    // "xyz" does not. The text queued next finds the field full and raises no change.
    Input::QueueText("aé\n骰子xyz");
    Input::QueueText("full");
    // Left puts the caret before 子 and Backspace takes 骰. After Home the second Backspace has
    // nothing to remove and is not heard. Right then passes "a", and Delete takes é, which leaves
    // the caret where "ü" goes in.
    for (const EditKey key :
         {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Backspace, EditKey::Right, EditKey::Delete}) {
        Input::QueueKey(key);
    }
    Input::QueueText("ü");
    Input::QueueKey(EditKey::Enter);
    Step();
    EXPECT_THAT(heard, testing::ElementsAre("aé骰子", "aé子", "a子", "aü子", "submit aü子"));
    EXPECT_FALSE(field.placeholder->IsActive());

    finger.Tap(field.node);
    EXPECT_TRUE(field.HasFocus());
    finger.Tap({0, 400});
    EXPECT_FALSE(field.HasFocus());
}

TEST_F(WidgetsTest, NestedLayoutsSettleInOneFrameAndSkipInactiveChildren) {
    Node& column = stage.AddChild("column", {}, {340, 0}).SetPivot({0.5f, 1});
    column.Add<ColumnLayout>(10).padding.top = 5;
    column.Add<SizeFitter>(FitAxes::Height);
    Node& grid = column.AddChild("grid", {}, {320, 0});
    grid.Add<GridLayout>(Vec2{100, 50}, Vec2{10, 10});
    grid.Add<SizeFitter>(FitAxes::Height);
    for (int i = 0; i < 5; ++i) grid.AddChild("cell", {}, {80, 40});
    // Four cells remain, and three of 100 with gaps of 10 fill the width of 320, so the grid has
    // two rows and is 50 + 10 + 50 = 110 high.
    grid.Child(0).SetActive(false);
    Node& footer = column.AddChild("footer", {}, {100, 30});
    Step();

    EXPECT_EQ(column.Size(), Vec2(340, 5 + 110 + 10 + 30));
    // The grid starts 5 below the column's top with its left edge at -160, so the middle of its
    // first visible cell is at -160 + 50 and -5 - 25.
    EXPECT_EQ(grid.Child(1).CanvasPosition(), Vec2(-110, -30));
    EXPECT_EQ(grid.Child(4).CanvasPosition(), Vec2(-110, -90));
    EXPECT_EQ(footer.CanvasPosition(), Vec2(0, -140));
}

TEST_F(WidgetsTest, AHiddenRowCanBeRebuiltAtOnce) {
    Node& tip = stage.AddChild("tip");
    tip.SetActive(false);
    Node& row = tip.AddChild("row", {}, {300, 100});
    row.Add<RowLayout>(20).alignment = {1, 0};
    Node& icon = row.AddChild("icon", {}, {40, 40});
    row.AddChild("backdrop", {}, {999, 999}).Add<IgnoreLayout>();
    Node& price = row.AddChild("price", {}, {100, 20}).SetPivot({0, 0});
    Layout::Rebuild(tip);

    // The row is packed to the lower right: 40 + 20 + 100 = 160 wide, it starts at 150 - 160 =
    // -10, which centres the icon at 10. The price starts at 50 and is placed by its lower left
    // corner. The backdrop takes no room.
    EXPECT_EQ(icon.LocalPosition(), Vec2(10, -30));
    EXPECT_EQ(price.LocalPosition(), Vec2(50, -50));
}

}  // namespace
