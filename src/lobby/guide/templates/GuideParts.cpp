/*
 * Builds the parts of a tutorial lesson: shades, a lit window, the captain's speech and the hands.
 * Speech is the base of the bubbles: Bubble makes it a button with a GuideTextDialog, and Remark
 * widens that to catch the pointer all around. HandOn gets its target when it is built, while
 * PointingHand and DraggingHand start hidden and are given their place later. Child order and
 * offsets matter here, since GuideTextDialog and GuideDialog rely on them.
 */
#include "lobby/guide/templates/GuideParts.h"

#include "engine/animation/Animator.h"
#include "kit/Kit.h"
#include "lobby/dialogs/DialogRoot.h"
#include "lobby/guide/GuideDialog.h"
#include "lobby/guide/GuideTextDialog.h"

namespace GuideParts {

namespace {

// Light enough for the player to see what is being talked over.
constexpr Color kDim = kit::kShade.WithAlpha(0.72f);
// Reaches beyond the screen from anywhere on it.
constexpr Vec2 kEverywhere{3000, 3000};
constexpr Vec2 kBubbleSize{500, 216};
constexpr Vec2 kOffCaption{36, -14};

// The names are picked by the mood's number, so their order has to follow that of Mood.
kit::Art PortraitOf(Mood mood) {
    constexpr const char* kNames[] = {"captain_wave", "captain_explain", "captain_cheer", "captain_alarm"};
    return {"GuideAtlas", kNames[static_cast<int>(mood)]};
}

void AddBubbleTrim(Node& bubble) {
    kit::Picture(bubble, "Tail", {-kBubbleSize.x / 2 - 12, -14}, {"GuideAtlas", "bubble_tail"});
    Image& tag = kit::Card(bubble, "Tag", {-120, kBubbleSize.y / 2 + 4}, {196, 52}, kit::Hue::Blue);
    tag.detailScale = 0.6f;
    kit::Label(tag.node, "Name", {0, 3}, 172, TextId::GuideName, kit::kBody.Sized(25));
}

Text& AddTapHint(Node& bubble) {
    Image& hint = kit::Card(bubble, "TapHint", {112, -kBubbleSize.y / 2 - 2}, {232, 50}, kit::Hue::Orange);
    hint.detailScale = 0.6f;
    hint.node.Add<kit::Pulse>();
    return kit::Label(hint.node, "tapTxt", {0, 3}, 208, {}, kit::kSmall.Sized(23));
}

// From above, both the hand and its distance are turned round: an aside of {36, -14} becomes {-36,
// 14}, with a scale of -1.
void AddFingertip(Node& hand, Vec2 target, Vec2 aside, Reach reach) {
    const float turn = reach == Reach::FromBelow ? 1 : -1;
    kit::Hand(hand, "Fingertip", target + turn * aside).SetScale(turn);
}

}  // namespace

Node& Shade(Node& parent) {
    Node& shade = parent.AddChild("Shade", {}, kEverywhere);
    shade.Add<Image>(nullptr, kDim);
    return shade;
}

Node& Spotlight(Node& parent, GuideAnchor::Target target, float margin) {
    Node& window = kit::Picture(parent, "Spotlight", {}, {"GuideAtlas", "window"}, {}, kDim).node;
    window.Add<GuideAnchor>(std::move(target), margin);
    // Four shades lie round the window like the sails of a mill, each from one of its corners.
    constexpr std::pair<Vec2, Vec2> kCornersAndPivots[] = {
        {{0, 1}, {0, 0}}, {{1, 1}, {0, 1}}, {{1, 0}, {1, 1}}, {{0, 0}, {1, 0}}};
    // The first shade has its lower left corner on the window's upper left one, and so covers what
    // is above and to the right. The next covers the right and below, and so on round. This leaves
    // no gap and no overlap, which would show as a darker patch.
    for (const auto& [corner, pivot] : kCornersAndPivots) Shade(window).SetAnchor(corner).SetPivot(pivot);
    Node& frame = kit::Picture(window, "Frame", {}, "outline", {}, kit::kGold).node.Stretch({-1, -1});
    // Ends at the strength it starts with, so the loop has no jump.
    window.Add<Animator>().AddState("Glow", 1.4f).Alpha(frame, {{0, 1}, {0.5f, 0.45f}, {1, 1}}).Loop();
    return window;
}

Text& Speech(Node& parent, float y, Mood mood, kit::Caption words) {
    Node& speech = parent.AddChild("Speech", {0, y});
    // The bubble reaches from x -138 to 362 within the speech, which leaves the left to the
    // captain at -260. The tail, at -150, bridges the two.
    Node& bubble = kit::Picture(speech, "Bubble", {112, 0}, {"GuideAtlas", "bubble"}, kBubbleSize).node;
    Text& text = kit::Paragraph(bubble, "text", {0, 2}, kBubbleSize - Vec2{48, 68}, std::move(words),
                                kit::kBody.Sized(28).Tinted(Color::Hex(0x26215A)));
    text.outline = text.shadow = 0;
    text.lineSpacing = 1.28f;
    AddBubbleTrim(bubble);

    Node& stand = speech.AddChild("Stand", {-260, 8});
    kit::Glow(stand, {}, 340, kit::kSky.WithAlpha(0.3f));
    kit::Icon(stand, "Captain", {}, PortraitOf(mood), 256).node.Add<kit::Bob>(Vec2{0, 8}, 1.6f);
    speech.Add<Animator>()
        .AddState("Enter", 0.3f)
        .Scale(bubble, {{0, 0.8f}, {1, 1, Ease::OutBack}})
        .ScaleXY(stand, {{0, {1.1f, 0.86f}}, {1, {1, 1}, Ease::OutBack}});
    return text;
}

GuideTextDialog& Bubble(Node& parent, float y, Mood mood, TextId words) {
    // The caption stays empty, because the words come from the key when ShowText runs.
    Text& text = Speech(parent, y, mood, {});
    Node& node = *text.node.Parent();
    kit::Tappable(node).pressedScale = 0.98f;
    auto& bubble = node.Add<GuideTextDialog>();
    bubble.SetContent(static_cast<int>(words));
    bubble.text = text;
    bubble.tapTxt = AddTapHint(node);
    // GuideTextDialog::Bind finds the hint by its index, so it has to move there from behind the
    // text, the tail and the tag.
    bubble.tapTxt->node.Parent()->SetSiblingIndex(GuideTextDialog::kTapHintChild);
    return bubble;
}

GuideTextDialog& Remark(Node& parent, float y, Mood mood, TextId words) {
    GuideTextDialog& bubble = Bubble(parent, y, mood, words);
    // Added after the hint has taken its index, which this child, being last, does not disturb.
    bubble.node.AddChild("Anywhere", {}, kEverywhere).catchesPointer = true;
    return bubble;
}

Node& HandOn(Node& parent, GuideAnchor::Target target, Reach reach) {
    Node& hand = parent.AddChild("Hand");
    // One above the order of lifted controls, or the control would cover the hand.
    hand.sorting = DialogRoot::SortingAt(GuideDialog::kHandOrder);
    hand.Add<GuideAnchor>(std::move(target));
    AddFingertip(hand, {}, kOffCaption, reach);
    return hand;
}

Node& PointingHand(Node& parent, Vec2 offset, Reach reach) {
    Node& hand = parent.AddChild("Hand");
    hand.SetActive(false);
    hand.Add<GuideAnchor>();
    // The offset is taken back here, so that the finger meets the control although the node lies
    // beside it. With kUseHandOffset {50, -100} the node lies there, and the fingertip at {-50,
    // 100} from it, before the small distance aside.
    AddFingertip(hand, -offset, {kOffCaption.x, reach == Reach::FromBelow ? 10 : kOffCaption.y}, reach);
    return hand;
}

Node& DraggingHand(Node& parent, std::string name, Vec2 offset) {
    Node& hand = parent.AddChild(std::move(name));
    hand.SetActive(false);
    Node& fingertip = kit::Hand(hand, "Fingertip", -offset);
    // The hand's own bobbing would add to the drag and take the finger off its path.
    fingertip.GetInChildren<kit::Bob>()->SetEnabled(false);
    // This is the fingertip and not the hand that was hidden above; a caller who needs that takes
    // its parent.
    return fingertip;
}

Rect OwnSide() {
    return {{-371, -416}, {371, 26}};
}

// Has the same width as OwnSide, 742, and begins 68 above it: that one ends at y 26, this one
// starts at 94.
Rect RivalSide() {
    return {{-371, 94}, {371, 552}};
}

}  // namespace GuideParts
