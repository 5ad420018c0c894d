// The tutorial's lessons: what each dims, lights and says.
#include <fmt/core.h>

#include "battle/board/templates/BoardTemplates.h"
#include "battle/screens/BattleFieldDialog.h"
#include "battle/screens/panels/FighterMView.h"
#include "engine/ui/ScrollView.h"
#include "kit/Kit.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/collection/MainDialog_View1.h"
#include "lobby/guide/GuideDialog.h"
#include "lobby/guide/GuideHeroButton.h"
#include "lobby/guide/GuideStep.h"
#include "lobby/guide/GuideTextDialog.h"
#include "lobby/guide/templates/GuideParts.h"
#include "lobby/guide/templates/GuidePictures.h"
#include "lobby/guide/templates/GuideTemplates.h"
#include "lobby/shell/BottomMenu.h"
#include "lobby/shell/MainDialog.h"

namespace {

using namespace GuideParts;
using namespace GuideStep;

// The parts of the screens underneath that lessons are about.

Rect PvpButtonArea() {
    // Lessons pass these functions on as targets instead of a finished rectangle, so the bounds
    // can be read when they are needed. The screen's instance and the control must exist by then.
    return MainDialog_View2::Instance->btnPVP->node.CanvasBounds();
}
Rect ChestButtonArea() {
    return MainDialog_View2::Instance->btnBox->node.CanvasBounds();
}
Rect PassArea() {
    return MainDialog_View2::Instance->passScroll->node.CanvasBounds();
}
Rect BattleDeckArea() {
    return MainDialog_View2::Instance->diceItemRoot->CanvasBounds();
}
Rect CollectionDeckArea() {
    return MainDialog_View1::Instance->diceItemRoot->CanvasBounds();
}
// The page is a template argument so that each tab gets a function without parameters, which can
// serve as a target like the others. It indexes `tbs` directly and must name an existing tab.
template <int kPage>
Rect TabArea() {
    return Ref(MainDialog::instance->node.GetInChildren<BottomMenu>())->tbs[kPage]->node.CanvasBounds();
}
Rect BuyButtonArea() {
    return BattleFieldDialog::instance->Desk().btnBuy->node.CanvasBounds();
}
Rect BuyAndBalanceArea() {
    // The text's parent is measured, not the text itself. Only its right edge is used: with a buy
    // button from (-80, -500) to (80, -400) and a balance that ends at x = 200, the result runs
    // from (-80, -500) to (200, -400).
    const Rect balance = BattleFieldDialog::instance->Desk().spBalanceTxt->node.Parent()->CanvasBounds();
    return {BuyButtonArea().min, {balance.max.x, BuyButtonArea().max.y}};
}

// Gives every step of a chapter its hidden object, and hands them out by step.
class Chapter {
public:
    // The length of the span decides how many steps are made, and each new node is written through
    // it into the dialog's own array. The chapter only views that array, so it can be a temporary
    // that is gone once the lessons are built.
    Chapter(Node& root, int firstStep, std::span<Ref<Node>> lessons) : firstStep(firstStep), lessons(lessons) {
        for (int step = firstStep; Ref<Node> & lesson : lessons) {
            lesson = root.AddChild(fmt::format("Step{}", step++), {}, kCanvasSize);
            lesson->SetActive(false);
        }
    }

    // Steps must be consecutive numbers from `firstStep`: in a chapter that starts at 5, step 7 is
    // lessons[2]. Nothing checks the range.
    Node& operator[](int step) const { return *lessons[step - firstStep]; }
    // Returns the step's node, not the shade, so that what the caller adds becomes the shade's
    // sibling. Each call adds another shade; to add more to a step that is already dimmed, use
    // operator[].
    Node& Shaded(int step) const { return *Shade((*this)[step]).Parent(); }
    Node& Lit(int step, GuideAnchor::Target target, float margin = 10) const {
        return *Spotlight((*this)[step], std::move(target), margin).Parent();
    }

private:
    int firstStep;
    std::span<Ref<Node>> lessons;
};

// The guide's own button, unseen over a control that it has lit.
Button& AddStandIn(Node& lesson, std::string name, const GuideAnchor::Target& target) {
    Node& node = lesson.AddChild(std::move(name));
    // With a margin of 0 the node covers just the control, so a tap there reaches the returned
    // button and not the control beneath.
    node.Add<GuideAnchor>(target, 0.0f);
    HandOn(lesson, target, Reach::FromAbove);
    return kit::Tappable(node);
}

// For a control that the guide lifts over the shade.
void AskToTap(Node& lesson, const GuideAnchor::Target& target, float y, TextId words) {
    Speech(lesson, y, Mood::Explain, words);
    HandOn(lesson, target);
}

void AddLookRound(const Chapter& chapter) {
    // Shade, picture and words go into the step's node in this order, so the later ones lie over
    // the shade.
    GuidePictures::Siege(chapter.Shaded(kWelcome), {0, 190});
    Remark(chapter[kWelcome], -180, Mood::Wave, TextId::GuideWelcome);
    Remark(chapter.Lit(kDeck, BattleDeckArea), 130, Mood::Explain, TextId::GuideDeck);
    Remark(chapter.Lit(kPass, PassArea, 4), -60, Mood::Cheer, TextId::GuidePass);
    Remark(chapter.Lit(kPieces, ChestButtonArea), 120, Mood::Explain, TextId::GuidePieces);
    GuidePictures::Duel(chapter.Shaded(kHearts), {0, 200});
    Remark(chapter[kHearts], -180, Mood::Explain, TextId::GuideHearts);
    AskToTap(chapter.Shaded(kStartFirstDuel), PvpButtonArea, -70, TextId::GuideStartFirstDuel);
}

void AddFirstDuel(const Chapter& chapter, GuideDialog& dialog) {
    // The first lesson comes with the start flash, and keeps clear of its band.
    constexpr float kOverOwnSide = 190, kOverStartFlash = 320, kOverDesk = -230;
    GuidePictures::LaneSigns(chapter.Lit(kFirstDuel, OwnSide, 0));
    Remark(chapter[kFirstDuel], kOverStartFlash, Mood::Explain, TextId::GuideLane);
    Bubble(chapter.Lit(kBuy, BuyButtonArea), kOverDesk, Mood::Explain, TextId::GuideBuy);
    // The window shows the real buy button, but the tap goes to this one. The dialog must keep it
    // to learn of the tap.
    dialog.btnBuyTwo = AddStandIn(chapter[kBuy], "btnBuyTwo", BuyButtonArea);
    Remark(chapter.Lit(kFirstKill, BuyAndBalanceArea), kOverDesk, Mood::Cheer, TextId::GuideFirstKill);
    Bubble(chapter.Shaded(kMerge), kOverOwnSide, Mood::Explain, TextId::GuideMerge);
    Remark(chapter.Shaded(kMergedSameKind), kOverOwnSide, Mood::Cheer, TextId::GuideMergedSameKind);
    Remark(chapter.Shaded(kMergedOtherKind), kOverOwnSide, Mood::Cheer, TextId::GuideMergedOtherKind);
}

void AddNewDiceCount(Node& tab) {
    const auto badge = kit::Badge(tab, "NewDice", {-26, -14}, 48, kit::Hue::Red);
    badge.node.SetAnchor({1, 1});
    tab.Add<GuideHeroButton>().newTxt = badge.text;
}

void AddChestAndDeck(const Chapter& chapter, GuideDialog& dialog) {
    constexpr float kOverTabs = -310;
    GuidePictures::Chest(chapter.Shaded(kChestEarned), {0, 190});
    Remark(chapter[kChestEarned], -180, Mood::Cheer, TextId::GuideChestEarned);
    AskToTap(chapter.Shaded(kOpenChest), ChestButtonArea, 120, TextId::GuideOpenChest);
    Remark(chapter.Shaded(kChestOpened), -180, Mood::Cheer, TextId::GuideChestOpened);
    // The picture belongs to the same step as the words, so the die and its rays appear and vanish
    // with them.
    Node& prize = chapter[kChestOpened].AddChild("Prize", {0, 190});
    kit::Rays(prize, {}, 520, kit::kMint);
    AddDicePicture(prize, {}, DiceEnum::DICE_POISON, 1, 170).node.Add<kit::Pulse>();

    // These are function pointers, one for each tab; the bounds aren't read here.
    constexpr auto kDiceTab = TabArea<BottomMenu::kCollectionPage>, kBattleTab = TabArea<BottomMenu::kBattlePage>;
    Speech(chapter.Lit(kGoToCollection, kDiceTab, 6), kOverTabs, Mood::Explain, TextId::GuideGoToCollection);
    dialog.btnSwitchThree = AddStandIn(chapter[kGoToCollection], "btnSwitchThree", kDiceTab);
    AddNewDiceCount(dialog.btnSwitchThree->node);

    Bubble(chapter.Shaded(kPickDie), 340, Mood::Cheer, TextId::GuidePickDie);
    PointingHand(chapter[kPickDie], GuideDialog::kPickHandOffset);
    PointingHand(chapter[kUseDie], GuideDialog::kUseHandOffset);
    Speech(chapter.Shaded(kUseDie), 340, Mood::Explain, TextId::GuideUseDie);
    // This step gets no hand of its own. AddDraggingHands makes one on the root, with
    // kPlaceHandOffset.
    Speech(chapter.Shaded(kPlaceDie), -400, Mood::Explain, TextId::GuidePlaceDie);
    Remark(chapter.Lit(kDiePlaced, CollectionDeckArea), 0, Mood::Cheer, TextId::GuideDiePlaced);

    Bubble(chapter.Lit(kGoToBattlePage, kBattleTab, 6), kOverTabs, Mood::Wave, TextId::GuideGoToBattlePage);
    dialog.btnSwitchMainThree = AddStandIn(chapter[kGoToBattlePage], "btnSwitchMainThree", kBattleTab);
    AskToTap(chapter.Shaded(kStartSecondDuel), PvpButtonArea, -70, TextId::GuideStartSecondDuel);
}

void AddSecondDuel(const Chapter& chapter) {
    Bubble(chapter.Shaded(kPowerUp), -290, Mood::Explain, TextId::GuidePowerUp);
    PointingHand(chapter[kPowerUp], GuideDialog::kPowerUpHandOffset, Reach::FromAbove);
}

void AddCoop(const Chapter& chapter, GuideDialog& dialog) {
    GuidePictures::Partners(chapter.Shaded(kCoopUnlocked), {0, 190});
    Remark(chapter[kCoopUnlocked], -180, Mood::Cheer, TextId::GuideCoopUnlocked);
    Remark(chapter.Shaded(kLastLesson), -120, Mood::Wave, TextId::GuideFarewellCoop);
    // The legend is hidden with its step, yet its widgets are in the dialog from now on, so they
    // can be filled before the lesson shows.
    GuidePictures::CoopLegend(chapter[kLastLesson], {0, 170}, dialog);
}

void AddDraggingHands(Node& root, GuideDialog& dialog) {
    // Two nodes matter here: the fingertip carries the die, while its parent is the one the guide
    // moves, and so the one that the dialog keeps.
    Node& fingertip = DraggingHand(root, "hand", GuideDialog::kMergeHandOffset);
    dialog.hand = fingertip.Parent();
    // The empty kind is only a start; the dialog keeps the picture so that it can show the die
    // being dragged.
    dialog.imgPotion = AddDicePicture(fingertip, {}, {}, 1);
    dialog.imgPotion->node.alpha = 0.75f;
    // The die was added last and would lie over the fingertip's other children; as the first child
    // it lies under them.
    dialog.imgPotion->node.SetSiblingIndex(0);
    dialog.changeArrayHand = DraggingHand(root, "changeArrayHand", GuideDialog::kPlaceHandOffset).Parent();
}

}  // namespace

void BuildGuideDialog(Node& root) {
    auto& dialog = root.Add<GuideDialog>();
    root.Stretch().catchesPointer = true;
    // Each chapter is a temporary that fills one of the dialog's arrays. Its first step and its
    // array belong together: a wrong pair would make operator[] reach the wrong node or leave the
    // array.
    AddLookRound({root, kWelcome, dialog.levelOneGOs});
    AddFirstDuel({root, kFirstDuel, dialog.levelTwoGOs}, dialog);
    AddChestAndDeck({root, kChestEarned, dialog.levelThreeGOs}, dialog);
    AddSecondDuel({root, kPowerUp, dialog.levelFourGOs});
    AddCoop({root, kCoopUnlocked, dialog.pveGOs}, dialog);
    // Comes after the chapters, so the hands lie over every lesson. As children of the root they
    // aren't hidden along with a step.
    AddDraggingHands(root, dialog);
}
