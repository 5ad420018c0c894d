// The three pages about merging.
#include <fmt/core.h>

#include "battle/board/templates/BoardTemplates.h"
#include "engine/animation/Animator.h"
#include "kit/Kit.h"
#include "lobby/guide/GuideTipDialog.h"
#include "lobby/guide/templates/GuideTemplates.h"

namespace {

using enum DiceEnum;

// Returns the well for its picture.
Node& AddTipPage(Node& panel, GuideTipDialog& dialog, int page, TextId title, TextId words) {
    Node& node = panel.AddChild(fmt::format("Page{}", page));
    node.SetActive(false);
    // The index is the page's number, the same one that AddPageDots uses for `switches`, so the
    // two arrays stay parallel.
    dialog.contents[page] = node;
    kit::Label(node, "Title", {0, 368}, 560, title, kit::kHeading.Tinted(kit::kGold));
    kit::Paragraph(node, "Words", {0, -140}, {560, 116}, words);
    return kit::Well(node, "Picture", {0, 130}, {580, 400}).node;
}

void DrawTwins(Node& picture) {
    struct Pairing {
        DiceEnum kind;
        int pips;
        TextId verdict;
    };
    // What a fire die of one pip is dropped on.
    constexpr Pairing kPairings[] = {{DICE_FIRE, 1, TextId::MergeTipMerges},
                                     {DICE_ICE, 1, TextId::MergeTipOtherKind},
                                     {DICE_FIRE, 2, TextId::MergeTipOtherPips}};
    // The rows land at 124, 0 and -124. Only the first pair matches in both kind and pips; each of
    // the others breaks one half of the rule.
    for (float y = 124; const Pairing& pairing : kPairings) {
        // Taken from the verdict, so the mark and its colour can't disagree with the words beside
        // them.
        const bool merges = pairing.verdict == TextId::MergeTipMerges;
        AddDicePicture(picture, {-212, y}, DICE_FIRE, 1);
        kit::Icon(picture, "Plus", {-134, y}, "plus", 44);
        AddDicePicture(picture, {-56, y}, pairing.kind, pairing.pips);
        kit::Icon(picture, "Mark", {48, y}, merges ? "tick" : "close", 64).color = merges ? kWhite : kit::kRose;
        kit::Label(picture, "Verdict", {92, y}, 184, pairing.verdict,
                   kit::kBody.Left().Tinted(merges ? kit::kMint : kit::kRose));
        y -= 124;
    }
}

// The result is rolled from 0.2 to 0.3 of each pass, just as the dragged die has landed.
void DrawRoll(Node& picture, GuideTipDialog& dialog) {
    constexpr Vec2 kFrom{-130, 62}, kTo{130, 62};
    constexpr float kSide = 140, kDropped = 0.2f, kReset = 0.75f;
    for (const Vec2 place : {kFrom, kTo}) {
        // The station is 6 larger than the die, which leaves a rim of 3 on each side.
        kit::Picture(picture, "Station", place, {"BattleFieldAtlas", "board_station_mine"}, Vec2(kSide + 6));
    }
    kit::Icon(picture, "Arrow", (kFrom + kTo) / 2.0f, "arrow", 64);
    Node& light = kit::Rays(picture, kTo, 270);
    // The kinds are the player's, set as the dialog starts.
    Image& twin = AddDicePicture(picture, kTo, DICE_FIRE, 1, kSide);
    // The die sits in a node of its own, so the animator can scale and fade the node while the
    // dialog changes the picture in it.
    Node& result = picture.AddChild("Result", kTo);
    dialog.imgResult = AddDicePicture(result, {}, DICE_FIRE, 2, kSide);
    // Holds the die and the hand, so that one track moves and fades both.
    Node& dragged = picture.AddChild("Dragged");
    dialog.imgTwins = {twin, AddDicePicture(dragged, {}, DICE_FIRE, 1, kSide)};
    // The hand's own bobbing would disturb the drag, so it is turned off.
    kit::Hand(dragged, "Hand", {16, -16}).GetInChildren<kit::Bob>()->SetEnabled(false);

    Node& choices = picture.AddChild("Choices", {0, -128});
    kit::Icon(choices, "Question", {-230, 0}, "help", 64).color = kit::kGold;
    // There are as many dice as `imgChoices` has places, at -144, -52, 40 and so on. All start as
    // fire dice until the dialog sets them.
    for (float x = -144; Ref<Image> & choice : dialog.imgChoices) {
        choice = AddDicePicture(choices, {x, 0}, DICE_FIRE, 2, 84);
        x += 92;
    }

    // Two keys at the same time make a jump. In a pass of 3.2 s the result appears at once at 0.64
    // s, holds, and fades from 2.24 s to 2.4 s. The twins vanish at the same 0.64 s and fade in
    // from 2.4 s to 2.56 s, so the two states never overlap.
    const Keyframes<float> whileMerged{{kDropped, 0}, {kDropped, 1}, {kReset - 0.05f, 1}, {kReset, 0}};
    const Keyframes<float> whileApart{{kDropped, 1}, {kDropped, 0}, {kReset, 0}, {kReset + 0.05f, 1}};
    dialog.animator = picture.Add<Animator>();
    // The dragged die jumps from kTo back to kFrom at kReset, the moment when the twins and the
    // result are all at alpha 0. Moving one of these times without the others would make the jump
    // visible.
    dialog.animator->AddState("Merge", 3.2f)
        .Position(dragged, {{0, kFrom}, {kDropped, kTo, Ease::InOutQuad}, {kReset, kTo}, {kReset, kFrom}})
        .Alpha(dragged, whileApart)
        .Alpha(twin.node, whileApart)
        .Alpha(result, whileMerged)
        .Alpha(light, whileMerged)
        .Scale(result, {{kDropped, 0.7f}, {0.32f, 1, Ease::OutBack}})
        .Loop();
}

void DrawPips(Node& picture) {
    constexpr int kPips[] = {1, 2, 4, 7};
    // The columns land at -207, -69, 69 and 207, so the row is centred for four entries.
    for (float x = -207; const int pips : kPips) {
        // As many shots in the air as the die has pips.
        for (int i = 0; i < pips; ++i) {
            Node& shot = kit::Icon(picture, "Shot", {}, "sparkle", 40).node;
            shot.Require<Image>().color = kit::kGold;
            // `x` and `head` are copied because the loops have ended when the track runs; `shot`
            // refers to a node in the tree, which stays. `head` spreads the shots evenly: with
            // four pips they start at 0, 0.25, 0.5 and 0.75 of the way.
            const auto fly = [&shot, x, head = static_cast<float>(i) / static_cast<float>(pips)](float time) {
                // The fraction wraps each shot round: at time 0.5 a head of 0.75 gives 1.25, so
                // 0.25 of the way, which is y = -30. Time 1 gives the same place as time 0, so the
                // loop has no seam.
                shot.SetAnchoredPosition({x, glm::mix(-80.0f, 120.0f, glm::fract(time + head))});
            };
            shot.Add<Animator>().AddState("Fly", 1.1f).Track({&shot, fly}).Loop();
        }
        // Added after the shots, the virus and the die cover both ends of the flight: the virus
        // spans 88 to 180, the die -174 to -58, and a shot jumps from 120 to -80.
        kit::Icon(picture, "Virus", {x, 134}, {"VirusAtlas", "normal"}, 92);
        AddDicePicture(picture, {x, -116}, DICE_ELECT, pips, 116);
        x += 138;
    }
}

void AddPageDots(Node& panel, GuideTipDialog& dialog) {
    dialog.switcher = panel.AddChild("switcher", {0, -222});
    for (int page = 0; page < GuideTipDialog::kPageCount; ++page) {
        // Centres a row of three at -60, 0 and 60. The areas are 60 wide, so they touch without
        // overlapping.
        const Vec2 position{static_cast<float>(page - 1) * 60, 0};
        Node& dot = dialog.switcher->AddChild(fmt::format("switch{}", page), position, {60, 60});
        kit::Picture(dot, "Dot", {}, {"GuideAtlas", "frm123"});
        dialog.switches[page] = kit::Tappable(dot);
    }
}

void AddSkipBox(Node& panel, GuideTipDialog& dialog) {
    dialog.skipGo = panel.AddChild("skipGo", {0, -406});
    dialog.btnSkip = kit::Tappable(dialog.skipGo->AddChild("btnSkip", {}, {340, 72}));
    dialog.imgSkip = kit::Picture(dialog.btnSkip->node, "imgSkip", {-132, 0}, {"GuideAtlas", "frm128"});
    // The box and its label are both children of the button, so a tap on the words counts as well.
    kit::Label(dialog.btnSkip->node, "Label", {-94, 0}, 264, TextId::MergeTipSkip, kit::kBody.Left());
}

}  // namespace

void BuildGuideTipDialog(Node& root) {
    auto& dialog = root.Add<GuideTipDialog>();
    Node& panel = kit::Panel(root, {660, 920}, TextId::MergeTipsTitle, kit::Hue::Teal).SetAnchoredPosition({0, 50});
    DrawTwins(AddTipPage(panel, dialog, 0, TextId::MergeTipTwinsTitle, TextId::MergeTipTwins));
    DrawRoll(AddTipPage(panel, dialog, 1, TextId::MergeTipRollTitle, TextId::MergeTipRoll), dialog);
    DrawPips(AddTipPage(panel, dialog, 2, TextId::MergeTipPipsTitle, TextId::MergeTipPips));
    // Must come after the pages are made, since AddTipPage fills `contents`. The last page is left
    // out because nothing follows it.
    for (Node* page : std::span(dialog.contents).first(GuideTipDialog::kPageCount - 1)) {
        kit::Icon(*page, "Next", {124, -222}, "arrow_right", 48).node.Add<kit::Bob>(Vec2{10, 0}, 0.8f);
    }
    // Its place in the order matters: it lies over the pages and takes taps on them, while the
    // dots, the close button and the skip box are added later and so keep their own taps.
    dialog.btnCover = kit::Tappable(panel.AddChild("btnCover", {}, kCanvasSize));
    AddPageDots(panel, dialog);
    // The button hides the hint once it is there.
    kit::Label(panel, "TapHint", {0, -312}, 230, TextId::TapToContinue, kit::kBody.Tinted(kit::kLilac));
    dialog.btnClose = kit::Button(panel, "btnClose", {0, -312}, kit::kConfirm.Sized({280, 96}), TextId::GotIt);
    // In the tutorial it shows only on the last page, and until then the back key turns nothing.
    dialog.backBtns = {dialog.btnClose};
    AddSkipBox(panel, dialog);
}
