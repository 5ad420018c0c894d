/*
 * Drives the lobby's battle page: taps on the battle buttons and the chest, the row of deck cards,
 * and the pieces won in battle. A tap first moves the tutorial on if it was waiting for it, then
 * opens the matching or chest dialog. Setup that is needed once runs in OnStarted, while each
 * return to the page goes through OnActivated, which repairs the tutorial step before anything
 * reads it. Won pieces wait in temporaryBoxPiece until a delay, a chest lesson or the hiding of
 * the page books them.
 */
#include "lobby/battlepage/MainDialog_View2.h"

#include <utility>

#include "abilities/effects/ExpressionModule.h"
#include "abilities/effects/kinds/CollectEffects.h"
#include "ai/matching/MatchingDialog.h"
#include "app/records/PlayerData.h"
#include "app/tasks/TaskModule.h"
#include "app/timers/TimerManager.h"
#include "app/util/Utils.h"
#include "engine/draw/Image.h"
#include "framework/events/EventManager.h"
#include "framework/extensions/GameObjectExtension.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/boxes/TreasureBoxDialog.h"
#include "lobby/cards/DiceDisplayGo.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/guide/GuideDialog.h"
#include "lobby/guide/GuideStep.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"

namespace {

constexpr std::string_view kFirstPassTimer = "WaitForLoadGrayShader";

// OnStarted and OnDestroyed both walk this table, so a listener added here is also removed again.
constexpr std::pair<EventID, void (MainDialog_View2::*)()> kBattlePageListeners[] = {
    {EventID::BASELVUP_CHANGED, &MainDialog_View2::RefreshDiceItems},
    {EventID::GRAIL_PASSREWARD_CHANGED, &MainDialog_View2::ShowPassReward},
    {EventID::GRAIL_CHANGED, &MainDialog_View2::SetGrail},
    {EventID::SHOW_CO_MODE_HAND, &MainDialog_View2::ShowPVEGuideHand}};

// The member pointer picks the flag that belongs to the event. The exchange sets it and returns
// its former value, so a second call with the same flag leaves at once.
void LogOncePerInstall(bool AnalyticsInfo::*isSent, std::string_view event) {
    AnalyticsInfo& analytics = PlayerData::analyticsInfo();
    if (std::exchange(analytics.*isSent, true)) return;
    analytics.Save();
    AnalyticsUtil::Log(event);
}

// For a tap that the tutorial waits for at step `from`.
void AdvanceGuideStep(int from, int to, std::string_view event) {
    // A reference, so the assignment below changes the player's record itself. The new step is not
    // saved here.
    int& step = PlayerData::counterInfo().GuideStepID;
    if (step != from) return;
    step = to;
    AnalyticsUtil::Log(event);
}

void OpenMatching(BattleType type) {
    if (auto* matching = DialogManager::Open<MatchingDialog>()) matching->SetBattleType(type);
}

// The exchange empties the pending count before the pieces are added, so they are booked once
// however many callers follow. With 12 pending, the first call books 12 and the next one finds 0
// and returns.
void BookPendingBoxPieces() {
    UserInfo& user = PlayerData::userInfo();
    if (user.temporaryBoxPiece <= 0) return;
    user.AddBoxPiece(std::exchange(user.temporaryBoxPiece, 0));
    user.Save();
}

}  // namespace

void MainDialog_View2::DidClickPVPBtn() {
    StopGuideTask();
    if (PlayerData::counterInfo().GuideStepID < GameConfig::GUIDE_ID_PVE_STEP0) {
        // The tutorial's first and second duel.
        AdvanceGuideStep(GuideStep::kStartFirstDuel, GuideStep::kFirstDuel, "step_new_normal_60");
        AdvanceGuideStep(GuideStep::kStartSecondDuel, GuideStep::kPowerUp, "step_new_normal_270");
        DialogManager::Close<GuideDialog>();
        GameObjectExtension::ChangeCanvasUnsorting(&btnPVP->node);
    } else {
        // Either battle button completes this step; the B in the event name tells a PvP tap from a
        // co-op tap.
        AdvanceGuideStep(GameConfig::GUIDE_ID_PVE_STEP1, GameConfig::GUIDE_ID_PVE_STEP2, "step_new_normal_320B");
        LogOncePerInstall(&AnalyticsInfo::firstClickPVPA, "FreshFunnel_FirstClickPVPA");
    }
    OpenMatching(BattleType::PVP_NORMAL);
}

void MainDialog_View2::DidClickPVEBtn() {
    StopGuideTask();
    AdvanceGuideStep(GameConfig::GUIDE_ID_PVE_STEP1, GameConfig::GUIDE_ID_PVE_STEP2, "step_new_normal_320");
    // Without a ticket the tap still stops the hand and completes the tutorial step, but no
    // matching opens.
    if (PlayerData::userInfo().PVETimes() > 0) OpenMatching(BattleType::TEAMWORK_NORMAL);
}

void MainDialog_View2::RefreshDiceItems() {
    DiceBagInfo& bag = PlayerData::diceBagInfo();
    for (int slot = 0; slot < DiceGroup::kSize; ++slot) {
        Lease<DiceDisplayGo>& card = diceItems[slot];
        // Returned before the next Pop, so the pool can hand out the same card again. On the first
        // pass the leases are still empty.
        card.ReturnToPool();
        card = DiceDisplayGo::Pop();
        DynamicAddShowInfoFunction(*card);
        card->SetDisPlayDice(*diceItemRoot, bag.itemsHave.at(bag.CurGroup().items.at(slot)), DiceDisPlayEnum::Normal);
        // The slot doubles as the child index, which keeps the row in the deck's order whichever
        // cards the pool supplies.
        card->node.SetSiblingIndex(slot);
    }
}

void MainDialog_View2::DynamicAddShowInfoFunction(DiceDisplayGo& go) {
    go.OpenDetailOnTap();
}

void MainDialog_View2::CheckShowCollectBoxPieceEffect() {
    constexpr float kEffectDelay = 0.5f, kBookingDelay = 1.5f;
    if (PlayerData::userInfo().temporaryBoxPiece <= 0) return;
    // Both delays start together, so the pieces are booked one second after the effect begins.
    // Counted from OnActivated, which waits 0.5 s before this check, the effect starts at 1 s and
    // the booking follows at 2 s.
    Delay(*this, kEffectDelay).Do({this, &MainDialog_View2::ShowCollectBoxPieceEffect}).Execute();
    Delay(*this, kBookingDelay).Do(BookPendingBoxPieces).Execute();
}

void MainDialog_View2::OnActivated() {
    constexpr float kSettleSeconds = 0.5f;
    Delay(*this, kSettleSeconds).Do({this, &MainDialog_View2::CheckShowCollectBoxPieceEffect}).Execute();
    // Must come before the guide is opened: it may change the step that the guide and the checks
    // below go by, and it may close a GuideDialog, which would undo an opening done earlier.
    AmendTimeLine();
    if (Utils::GuideMainAvailable()) DialogManager::Open<GuideDialog>(GuideDialog::kLayer);
    CheckFirstName();
    CheckPracticeUnlock();
    ShowHowToPlay();
    Delay(*this, kSettleSeconds).Do([] { TaskModule::Instance().CheckUnlock(); }).Execute();
    CreateGuideTask();
}

void MainDialog_View2::OnStarted() {
    constexpr float kFirstPassDelay = 0.02f;
    InitPVE();
    ButtonExtension::AddClick(*btnPVP, {this, &MainDialog_View2::DidClickPVPBtn});
    ButtonExtension::AddClick(*btnBox, {this, &MainDialog_View2::DidClickBox});
    LogOncePerInstall(&AnalyticsInfo::firstHome, "FreshFunnel_FirstHome");
    // The order matters: ShowPassReward loads the list from which SetGrail works out its widths,
    // and without that list each width is 0.
    const auto showPass = [this] {
        ShowPassReward();
        SetGrail();
    };
    TimerManager::Start(kFirstPassTimer, {this, showPass}, kFirstPassDelay);

    RefreshPVPBtn();
    RefreshBtnShowStatus();
    RefreshDiceItems();
    for (const auto& [event, method] : kBattlePageListeners) EventManager::AddEvent(event, this, method);
}

void MainDialog_View2::OnDeactivated() {
    // The battle that hides the page will put its own pieces in the place of these.
    BookPendingBoxPieces();
    // The pieces are booked by now, so a flight still under way can be dropped without losing
    // them.
    effect_UI_Collect_BoxPiece.ReturnToPool();
}

void MainDialog_View2::OnDestroyed() {
    Instance = nullptr;
    DeInitPVE();
    // The callback uses this page, so it must not fire after the page is gone.
    TimerManager::Stop(kFirstPassTimer);
    for (const auto& [event, method] : kBattlePageListeners) EventManager::RemoveEvent(event, this, method);
}

void MainDialog_View2::DidClickBox() {
    CounterInfo& counters = PlayerData::counterInfo();
    // Read once, so that the code before and after the opening of the chest judges by the same
    // step.
    const bool isLesson = counters.GuideStepID == GuideStep::kOpenChest;
    if (isLesson) {
        GameObjectExtension::ChangeCanvasUnsorting(&btnBox->node);
        AnalyticsUtil::Log("step_new_normal_160");
        // A quick player is here before the duel's pieces have landed.
        BookPendingBoxPieces();
    }
    if (auto* chest = DialogManager::Open<TreasureBoxDialog>()) chest->ShowPiecesBoxData();
    if (!isLesson) return;
    // Saved right away. If the tutorial breaks off here, AmendTimeLine decides by the number of
    // pieces whether the lesson is repeated.
    counters.GuideStepID = GuideStep::kChestOpened;
    counters.Save();
    DialogManager::Close<GuideDialog>();
}

void MainDialog_View2::ShowCollectBoxPieceEffect() {
    // The landing only clears up the effect; the booking hangs on the separate delay in
    // CheckShowCollectBoxPieceEffect.
    const auto arrive = [this] {
        needShowCollectBoxPiece = false;
        effect_UI_Collect_BoxPiece.ReturnToPool();
    };
    // An earlier flight goes back first, so the page holds one effect at a time.
    effect_UI_Collect_BoxPiece.ReturnToPool();
    effect_UI_Collect_BoxPiece = ExpressionModule::PopEffect<Effect_UI_Collect_BoxPiece>();
    effect_UI_Collect_BoxPiece->Init(0, 0, boxPieceImg->node, {this, arrive});
    effect_UI_Collect_BoxPiece->ShowInWorldPos(node, node.WorldPosition());
}
