// The lessons that interrupt a battle: buying, the first kill, merging, powering up, and the last one.
#include "abilities/skills/SkillModule.h"
#include "app/config/Global.h"
#include "app/dice/DiceModule.h"
#include "battle/board/DiceContent.h"
#include "battle/board/DiceDragMoveImage.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleModule.h"
#include "battle/screens/BattleFieldDialog.h"
#include "battle/screens/BattleFieldPVEDialog.h"
#include "battle/screens/panels/FighterMView.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/guide/GuideDialog.h"
#include "lobby/guide/GuideStep.h"
#include "lobby/guide/GuideTipDialog.h"
#include "services/analytics/AnalyticsUtil.h"

namespace {

// The instance is not tested here, so this is for lessons given over a duel. Code that may also
// run over co-op, such as ResumeBattle, looks at BattleFieldDialog::instance first.
BattleFieldDialog& DuelScreen() {
    return *BattleFieldDialog::instance;
}

// The stations of the two dice that the player is to merge; empty until the board has such a pair.
std::vector<Ref<DiceStation>>& MergeStations() {
    return DuelScreen().downFighterView->diceContent->recordDices;
}

// Either die may be null, for instance when its station has been emptied, and that counts as a
// pair that cannot merge.
bool CanDragOnto(const DiceGo* from, const DiceGo* to) {
    return from && to && SkillModule::CheckDragOverEnable(*from, *to);
}

// Both directions are asked, because DoHandMove may swap the ends of the drag. A list that is not
// empty is taken to hold two stations.
bool HasPairToMerge() {
    if (MergeStations().empty()) return false;
    const DiceGo *older = MergeStations()[0]->diceGo, *newer = MergeStations()[1]->diceGo;
    return CanDragOnto(older, newer) && CanDragOnto(newer, older);
}

}  // namespace

void GuideDialog::ExecuteLevelTwo() {
    using namespace GuideStep;
    // Has to come before the lesson is shown, because ShowMerge uses both recorded stations and
    // their dice without testing them.
    if (!CanFollowLesson()) return ResumeBattle();
    const int step = Step();
    // Merging gets no action, so that a tap on the bubble cannot skip it: only the merge itself
    // leads on.
    PrepareBubble(*ShowLesson(levelTwoGOs), step == kMerge ? nullptr : Action<>{this, &GuideDialog::MoveToNext});
    if (step <= kMerge) BattleModule::PauseBattle();
    switch (step) {
        case kBuy: return DuelScreen().Desk().HideBuyGuideHand();
        case kMerge: return ShowMerge();
        // The bubble for 24 has been prepared by now. Set any earlier, step 25 would make
        // ShowLesson pick the next object.
        case kMergedSameKind: return SetStep(kMergedOtherKind);
        case kMergeTips: return OpenMergeTips();
        case kMergeTipsRead: SetStep(kFinishFirstDuel); return ResumeBattle();
        default: return;
    }
}

void GuideDialog::BuyPotion() {
    AnalyticsUtil::Log("step_new_normal_80");
    // The guide's own button covers the desk's, so the purchase has to be passed on from here.
    DuelScreen().Desk().DidClickBuy();
    MoveToNext();
}

void GuideDialog::ShowMerge() {
    DiceStation &older = *MergeStations()[0], &newer = *MergeStations()[1];
    // The picture that follows the drag is lifted with the two stations, or the die would slide
    // along beneath the shade.
    for (Node* part : {&older.node, &newer.node, &DiceDragMoveImage::instance->node}) Lift(*part);
    DuelScreen().Desk().HideBuyGuideHand();
    DoHandMove(older, newer);
}

void GuideDialog::DoHandMove(const DiceStation& from, const DiceStation& to) {
    imgPotion->sprite = DiceModule::Instance().GetSpriteOfDice(from.diceGo->diceEnum);
    Vec2 start = PlaceFor(*hand, from.node, kMergeHandOffset), target = PlaceFor(*hand, to.node, kMergeHandOffset);
    // The hand moves from left to right whichever die is older: with a start at x 120 and a target
    // at x -40, it goes from -40 to 120.
    if (start.x > target.x) std::swap(start, target);
    RepeatDrag(*hand, start, target);
    Global::waitMergeResult = true;
}

void GuideDialog::OpenMergeTips() {
    // The tips take over from here: their closing sets kMergeTipsRead, which brings the tutorial
    // on.
    if (auto* tips = DialogManager::Open<GuideTipDialog>(GuideTipDialog::kLayer)) tips->SetGuideMode();
    Close();
}

void GuideDialog::ExecuteLevelFour() {
    Node* lesson = ShowLesson(levelFourGOs);
    // The chapter has one object, for kPowerUp (40). Step 41 would be the second, so ShowLesson
    // gives null and the chapter ends here.
    if (!lesson) {
        DuelScreen().HideUpgradeGuide();
        SetStep(GuideStep::kFinishSecondDuel);
        return ResumeBattle();
    }
    BattleModule::PauseBattle();
    PrepareBubble(*lesson, nullptr);
    DuelScreen().Desk().HideBuyGuideHand();
    DuelScreen().ShowUpgradeGuide();
    SetHandPosition(lesson->Child(kPowerUpHandChild));
}

void GuideDialog::SetHandPosition(Node& pointingHand) {
    PointAt(pointingHand, DuelScreen().GetUpgradeGuidePosition(), kPowerUpHandOffset);
}

void GuideDialog::InitPVE() {
    for (Node* lesson : pveGOs) lesson->SetActive(false);
    const BattleFieldPVEDialog* screen = BattleFieldPVEDialog::instance;
    // Over a duel there is no co-op screen, and the signs keep what they had.
    if (!screen) return;
    pveBossImg->sprite = screen->bossImg->sprite;
    pveWaveTxt->SetText(screen->titleWaveTxt->GetText());
    pvePieceTxt->SetText(screen->pieceNumTxt->GetText());
    addPieceNumTxt->SetText(screen->addPieceNumTxt->GetText());
}

void GuideDialog::PVEStep2() {
    const auto graduate = [this] {
        SetStep(GuideStep::kFinished);
        ResumeBattle();
    };
    Node& lesson = *ShowLesson(pveGOs);
    BattleModule::PauseBattle();
    lesson.Child(kCoopOnlyChild).SetActive(!isPvP);
    PrepareBubble(lesson, {this, graduate}, isPvP ? TextId::GuideFarewellDuel : TextId::GuideFarewellCoop);
}

bool GuideDialog::CanFollowLesson() {
    // Without a duel there are no dice to look for, so nothing stands in the way of the lesson.
    if (!BattleFieldDialog::instance) return true;
    if (Step() == GuideStep::kMerge) return HasPairToMerge();
    return Step() != GuideStep::kPowerUp || DuelScreen().GetDiceNumber() > 0;
}

// A lesson that was cut short is given again at its next chance.
void GuideDialog::ResumeBattle() {
    if (BattleFieldDialog* screen = BattleFieldDialog::instance) {
        // The stations belong to the lesson that ends now. Left in the list, they would let
        // HasPairToMerge judge by an old pair.
        MergeStations().clear();
        screen->HideUpgradeGuide();
        screen->Desk().SetBuyGuideHandStatus();
    }
    BattleModule::UnPauseBattle();
    Close();
}
