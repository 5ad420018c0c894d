// What the battle page does for a new player: the tutorial's hooks, the pointing hands, and the hints that follow.

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/events/EventManager.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/battlepage/TrainButton.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/MessageBoxDialog.h"
#include "lobby/guide/GuideDialog.h"
#include "lobby/guide/GuideStep.h"
#include "lobby/guide/GuideTipDialog.h"

namespace {

// The hints below are all timed by this total, not by wins or by days.
int BattlesPlayed() {
    return PlayerData::battleInfo().TotalBattleNum();
}

// A stretch of the tutorial that cannot be taken up in its middle.
struct GuideRepair {
    enum class Also { Nothing, CloseGuide, Save };

    // Both ends belong to the stretch. The step to resume at may be one of those ends or lie
    // outside the stretch.
    int first, last, resumeAt;
    Also also = Also::Nothing;
};

// AmendTimeLine takes the first row that contains the step, so rows should not overlap; a step in
// no row stays as it is. kChestOpened has no row, because its repair depends on the player's
// pieces.
constexpr GuideRepair kGuideRepairs[] = {
    {GuideStep::kBuy, GuideStep::kChestEarned - 1, GuideStep::kFirstDuel, GuideRepair::Also::CloseGuide},
    {GuideStep::kOpenChest, GuideStep::kOpenChest, GuideStep::kChestEarned},
    {GuideStep::kGoToCollection, GuideStep::kPlaceDie, GuideStep::kGoToCollection, GuideRepair::Also::Save},
    {GuideStep::kDiePlaced, GuideStep::kStartSecondDuel, GuideStep::kStartSecondDuel, GuideRepair::Also::Save},
    {GuideStep::kPowerUp, GuideStep::kCoopUnlocked - 1, GuideStep::kPowerUp, GuideRepair::Also::CloseGuide},
    {GuideStep::kLastLesson, GuideStep::kLastLesson, GuideStep::kStartCoop}};

}  // namespace

void MainDialog_View2::RefreshPVPBtn() {
    // Strictly greater: at GUIDE_ID_PVE_STEP0 itself the button still stands in the middle, from
    // where Guide_ShowPVE slides it to kPvpHome.
    const bool hasNeighbour = PlayerData::counterInfo().GuideStepID > GameConfig::GUIDE_ID_PVE_STEP0;
    btnPVP->node.SetAnchoredPosition({hasNeighbour ? kPvpHome.x : 0, kPvpHome.y});
}

void MainDialog_View2::RefreshBtnShowStatus() {
    // Unlike the test in RefreshPVPBtn this one includes GUIDE_ID_PVE_STEP0, so the co-op button
    // can already appear at that step.
    pveBtn->node.SetActive(PlayerData::counterInfo().GuideStepID >= GameConfig::GUIDE_ID_PVE_STEP0);
}

void MainDialog_View2::Guide_ShowPVE(Action<> completeAction) {
    // The co-op button enters at 344.52 and rests at 173.27, a way of 171.25, which is just how
    // far the PvP button moves from the middle to its home. The two therefore slide side by side
    // at the same pace.
    constexpr float kWait = 0.5f, kSlideStart = 0.51f, kSlideSeconds = 0.5f, kEntryX = 344.52f;
    constexpr int kTutorialDuels = 2;
    const auto enter = [this] {
        RefreshBtnShowStatus();
        pveBtn->node.SetAnchoredPosition({kEntryX, kPveHome.y});
    };
    // Holds its own copy of completeAction, since the sequence ends long after this function has
    // returned.
    const auto finish = [this, completeAction] {
        completeAction();
        if (BattlesPlayed() == kTutorialDuels) ShowPVEGuideHand();
    };
    // At 0.5 s the co-op button is shown and put at its entry point, at 0.51 s both slides begin,
    // and at 1.01 s they end. The entry has to come first, because the slide starts from wherever
    // the button stands.
    Tweens::MakeSequence(*this)
        .InsertCallback(kWait, {this, enter})
        .Insert(kSlideStart, Tweens::MoveAnchored(btnPVP->node, kPvpHome, kSlideSeconds))
        .Insert(kSlideStart, Tweens::MoveAnchored(pveBtn->node, kPveHome, kSlideSeconds))
        .OnComplete({this, finish});
}

void MainDialog_View2::AmendTimeLine() {
    CounterInfo& counters = PlayerData::counterInfo();
    int& step = counters.GuideStepID;
    if (step == GuideStep::kChestOpened) {
        // The lesson is only repeated if the chest can still be opened.
        const UserInfo& user = PlayerData::userInfo();
        // Pending pieces count too, as they will be booked soon. With a price of 100, 60 booked
        // and 40 pending repeat the lesson, while 60 and 39 skip on to the collection. The sum is
        // taken in 64 bits so that it cannot overflow.
        step = int64_t{user.BoxPieceNum} + user.temporaryBoxPiece >= GameConfig::Box_Price ? GuideStep::kChestEarned
                                                                                           : GuideStep::kGoToCollection;
        return;
    }
    const auto repair = std::ranges::find_if(
        kGuideRepairs, [step](const GuideRepair& stretch) { return stretch.first <= step && step <= stretch.last; });
    if (repair == std::end(kGuideRepairs)) return;

    // Writes through the reference into the player's record; rows without Save leave the change in
    // memory.
    step = repair->resumeAt;
    if (repair->also == GuideRepair::Also::Save) counters.Save();
    // An open dialog would still belong to the old step. OnActivated opens the guide anew after
    // this, if it is available.
    if (repair->also == GuideRepair::Also::CloseGuide) {
        DialogManager::Close<GuideDialog>();
        DialogManager::Close<GuideTipDialog>();
    }
}

void MainDialog_View2::ShowPVPGuideHand() {
    HideAllHand();
    pvpGuideHand->SetActive(true);
}

void MainDialog_View2::ShowPVEGuideHand() {
    HideAllHand();
    pveGuideHand->SetActive(true);
}

// Both show functions call this first, so the two hands are not seen together.
void MainDialog_View2::HideAllHand() {
    pvpGuideHand->SetActive(false);
    pveGuideHand->SetActive(false);
}

void MainDialog_View2::CreateGuideTask() {
    constexpr int kFewestBattles = 3;
    if (BattlesPlayed() < kFewestBattles || BattlesPlayed() >= GameConfig::NEED_SHOW_GUIDE_HAND) return;
    // The page can be activated repeatedly, so an earlier countdown is cancelled before the new
    // one takes its place in the lease.
    DropGuideTask();
    // Automatic recycling is off because the lease keeps the task after it has run; DropGuideTask
    // must still find its own task there, not one that the pool has passed on.
    pveGuideTask = Delay(*this, GameConfig::NO_OPERATION_TIME)
                       .Do({this, &MainDialog_View2::ShowPVPGuideHand})
                       .SetAutoRecycle(false)
                       .Execute();
}

void MainDialog_View2::StopGuideTask() {
    HideAllHand();
    DropGuideTask();
}

void MainDialog_View2::DropGuideTask() {
    if (pveGuideTask) pveGuideTask->Stop();
    pveGuideTask.ReturnToPool();
}

void MainDialog_View2::CheckFirstName() {
    constexpr float kPromptDelay = 0.3f;
    const CounterInfo& counters = PlayerData::counterInfo();
    // The prompt is for players who have finished the tutorial, have not changed their name and
    // have not had the free change shown.
    if (counters.GuideStepID != GameConfig::GUIDE_ID_FINISH) return;
    if (counters.changeNameCount != 0 || counters.isFreeChangeNameShow) return;
    Delay(*this, kPromptDelay).Do([] { DialogManager::Open("ChangeNameDialog", 2); }).Execute();
}

void MainDialog_View2::CheckPracticeUnlock() {
    constexpr float kHintDelay = 0.5f;
    if (!TrainButton::IsUnlocked() || PlayerData::counterInfo().isPracticeHintShow) return;
    // TrainButton listens for this and shows itself, ahead of the message.
    EventManager::InvokeEvent(EventID::UNLOCK_TRAIN_MODE);
    const auto hint = [] {
        // Set when the hint is due, not when it is planned, so until then a new activation runs
        // the check again.
        PlayerData::counterInfo().isPracticeHintShow = true;
        auto* box = DialogManager::Open<MessageBoxDialog>(2);
        if (box) box->ShowMessage(MultiLanguageUtil::Get(TextId::PracticeUnlocked));
    };
    Delay(*this, kHintDelay).Do(hint).Execute();
}

void MainDialog_View2::ShowHowToPlay() {
    constexpr int kFewestBattles = 4, kLossesForHelp = 2;
    CounterInfo& counters = PlayerData::counterInfo();
    if (BattlesPlayed() < kFewestBattles) return;
    // Either condition is enough. After 6 battles, a firstLoseTotalNum of 6 opens the help at any
    // loseCount; with a 5 there, loseCount must be exactly 2.
    if (counters.firstLoseTotalNum != BattlesPlayed() && counters.loseCount != kLossesForHelp) return;
    // The count starts over, so it has to reach two again before it can open the help.
    counters.loseCount = 0;
    DialogManager::Open("HowToPlayDialog", 2);
}
