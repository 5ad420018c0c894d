// The lessons in the lobby: the look round, the first chest, the deck, and the way into co-op.
#include "app/util/Utils.h"
#include "battle/core/BattleModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "framework/events/EventManager.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/cards/DisPlayDiceTip.h"
#include "lobby/collection/MainDialog_View1.h"
#include "lobby/guide/GuideDialog.h"
#include "lobby/guide/GuideStep.h"
#include "lobby/shell/BottomMenu.h"
#include "lobby/widgets/PageView.h"
#include "services/analytics/AnalyticsUtil.h"

namespace {

MainDialog_View1& CollectionPage() {
    return *MainDialog_View1::Instance;
}

MainDialog_View2& BattlePage() {
    return *MainDialog_View2::Instance;
}

}  // namespace

void GuideDialog::ExecuteLevelOne() {
    PrepareBubble(*ShowLesson(levelOneGOs), {this, &GuideDialog::MoveToNext});
    if (Step() == GuideStep::kStartFirstDuel) Lift(BattlePage().btnPVP->node);
}

void GuideDialog::ExecuteLevelThree() {
    using namespace GuideStep;
    // At once, since a second tap on the last lesson's control would undo the first.
    LowerAll();
    const int step = Step();
    const auto onTap = step == kGoToBattlePage ? &GuideDialog::SwitchMainPage : &GuideDialog::MoveToNext;
    PrepareBubble(*ShowLesson(levelThreeGOs), step == kPickDie ? nullptr : Action<>{this, onTap});
    switch (step) {
        case kOpenChest: return Lift(BattlePage().btnBox->node);
        case kPickDie: return AfterPageSettles(0.2f, &GuideDialog::ShowNewDie);
        case kUseDie: return AfterPageSettles(0.2f, &GuideDialog::ShowUseButton);
        case kPlaceDie: return AfterPageSettles(0.5f, &GuideDialog::ShowDeckSlot);
        case kStartSecondDuel: return Lift(BattlePage().btnPVP->node);
        default: return;
    }
}

void GuideDialog::AfterPageSettles(float seconds, void (GuideDialog::*lesson)()) {
    Delay(*this, seconds).Do({this, lesson}).Execute();
}

void GuideDialog::SwitchArrayPage() {
    AnalyticsUtil::Log("step_new_normal_190");
    MainDialog_View1& page = CollectionPage();
    // The lessons start from the page as the player first sees it. Use on a die shown elsewhere, such as on the pass,
    // starts placing that die here unseen, and its panel would hide the new die.
    page.ResetContent();
    page.HideTip();
    // The page cannot be scrolled during the lessons, so the new die has to be in view from the start.
    page.ScrollToTop();
    page.scrollRect->SetEnabled(false);
    PageView::Instance->PageTo(BottomMenu::kCollectionPage);
    MoveToNext();
}

void GuideDialog::ShowNewDie() {
    Node* card = CollectionPage().guideDice;
    // A crash may have cost the player the chest, and so the die that these lessons are about.
    if (!card) {
        CollectionPage().scrollRect->SetEnabled(true);
        SetStep(GuideStep::kGoToBattlePage);
        return SwitchStep();
    }
    Lift(*card);
    PointAt(LessonOf(levelThreeGOs).Child(kPickHandChild), *card, kPickHandOffset);
}

void GuideDialog::ShowUseButton() {
    Node& button = CollectionPage().disPlayTip->btnUse->node;
    Lift(button);
    PointAt(LessonOf(levelThreeGOs).Child(kUseHandChild), button, kUseHandOffset);
}

void GuideDialog::ShowDeckSlot() {
    Lift(CollectionPage().diceItemRoot->Child(kTaughtSlot));
    Lift(*CollectionPage().dragDiceItemRoot);
    DoHandMove2();
}

void GuideDialog::DoHandMove2() {
    AnalyticsUtil::Log("step_new_normal_230");
    const Node &card = CollectionPage().dragDiceItemRoot->Child(0),
               &slot = CollectionPage().diceItemRoot->Child(kTaughtSlot);
    RepeatDrag(*changeArrayHand, PlaceFor(*changeArrayHand, card, kPlaceHandOffset),
               PlaceFor(*changeArrayHand, slot, kPlaceHandOffset));
}

void GuideDialog::SwitchMainPage() {
    AnalyticsUtil::Log("step_new_normal_260");
    PageView::Instance->PageTo(BottomMenu::kBattlePage);
    MoveToNext();
}

void GuideDialog::TakeUpRestoredStep() {
    // Over a battle, the lobby takes the restored step up when it opens again.
    if (BattleModule::Current() || !MainDialog_View2::Instance) return;
    // The lesson on show may be about a card or a panel that is gone. The lobby goes on from the restored step as it
    // would after a restart: from its battle page, with the step taken back to where its stretch of lessons begins.
    // That may close this.
    LowerAll();
    CollectionPage().scrollRect->SetEnabled(true);
    PageView::Instance->PageTo(BottomMenu::kBattlePage);
    MainDialog_View2::Instance->AmendTimeLine();
    if (Status() != DialogStatus::Opened) return;
    if (!Utils::GuideMainAvailable()) return Close();
    SwitchStep();
}

void GuideDialog::PVEStep0() {
    PrepareBubble(*ShowLesson(pveGOs), {this, &GuideDialog::RevealCoop}, TextId::GuideCoopUnlocked);
}

void GuideDialog::RevealCoop() {
    const auto finish = [this] {
        EventManager::InvokeEvent(EventID::AMEND_CANVAS);
        Close();
    };
    SetStep(GuideStep::kStartCoop);
    ShowLesson(pveGOs);
    BattlePage().Guide_ShowPVE({this, finish});
}
