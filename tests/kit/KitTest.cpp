/*
 * Builds widgets on a test stage and measures the result. Four rules are checked: long words
 * shrink until they fit, a bar's fill keeps to its track, a caret stands where its text begins,
 * and idle movements hand back the node's resting values.
 */
#include "kit/Kit.h"
#include "support/EngineTest.h"

namespace {

using KitTest = EngineTest;

TEST_F(KitTest, WordsThatAreTooLongShrinkToFitEveryWidget) {
    const std::string words = "Far too many words";
    Node& panel = kit::Panel(stage.AddChild("Dialog"), {500, 400}, words);
    kit::Button(panel, "Plain", {}, kit::kConfirm, words);
    kit::Button(panel, "Pictured", {}, kit::kConfirm, "video", words);
    kit::Pill(panel, "Pill", {}, 200, "gold", words);
    kit::Badge(panel, "Badge", {}, 60, kit::Hue::Red, "9999");
    kit::Paragraph(panel, "Paragraph", {}, {150, 50}, words);

    const auto texts = panel.GetAllInChildren<Text>();
    // One text for the panel and one for each of the five widgets; the count proves that the loop
    // leaves none out.
    EXPECT_EQ(texts.size(), 6);
    for (const Text* text : texts) {
        EXPECT_LT(text->FittedSize(), text->size) << text->node.Path();
        EXPECT_FALSE(text->Overflows()) << text->node.Path();
    }
}

TEST_F(KitTest, ABarRunsFromABeadAtItsLeftEndToItsWholeTrack) {
    const auto bar = kit::Bar(stage, "Bar", {}, {400, 32}, kit::Hue::Green);
    const Rect track = bar.slider.node.Find("Track")->CanvasBounds();
    EXPECT_FALSE(bar.fill.node.IsActive());
    bar.slider.SetValue(0.001f);
    EXPECT_NEAR(bar.fill.node.CanvasBounds().min.x, track.min.x, 0.01f);
    // A proportional fill of a 400-wide bar would be 0.4 wide at 0.001, so the width is held at
    // the track's height instead.
    EXPECT_NEAR(bar.fill.node.Size().x, track.Size().y, 1);
    bar.slider.SetValue(1);
    EXPECT_EQ(bar.fill.node.CanvasBounds(), track);
}

TEST_F(KitTest, AFieldsCaretStandsWhereItsHintAndTheTypedWordsBegin) {
    TextInput& field = kit::TextField(stage, "Field", {}, 440, "Type your phrase");
    const auto wordsStart = [](const Node& node) {
        return node.ToCanvas().Apply(node.Require<Text>().TextRect().min).x;
    };
    const float hintStart = wordsStart(*field.placeholder);
    field.Focus();
    Step();
    EXPECT_NEAR(field.caret->CanvasBounds().Centre().x, hintStart, 1);

    field.Type("Pip");
    Step();
    EXPECT_NEAR(wordsStart(field.label->node), hintStart, 1);
    EXPECT_GT(field.caret->CanvasBounds().Centre().x, hintStart + 30);
}

TEST_F(KitTest, AnIdleMovementThatIsInterruptedLeavesItsNodeAtRest) {
    Node& node = stage.AddChild("Gift", {30, 40}).SetScale(2);
    node.Add<kit::Pulse>();
    node.Add<kit::Bob>();
    // The second round checks that the movements start again from the same rest, with no drift
    // left by the interruption.
    for (int round = 0; round < 2; ++round) {
        node.SetActive(true);
        Wait(0.5);
        EXPECT_GT(node.Scale().x, 2);
        EXPECT_GT(node.AnchoredPosition().y, 41);
        // No frame follows, so the resting values must be restored within this call.
        node.SetActive(false);
        EXPECT_EQ(node.Scale(), Vec2(2, 2));
        EXPECT_NEAR(node.AnchoredPosition().y, 40, 0.001f);
    }
}

}  // namespace
