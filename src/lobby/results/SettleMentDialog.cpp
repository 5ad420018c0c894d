/*
 * Settles a duel and shows it on up to two pages. OnStarted runs OnStateResult, which draws the
 * stakes, tells the server, shows the players and books the win or loss; then it moves the
 * tutorial on and saves. All of this is done before the player can tap, so the pages merely
 * display what is already booked. A winner's first tap slides in the reward page and the second
 * leaves, while a loser leaves at once. ExitBattleOnMiddle books an abandoned duel as a loss
 * without opening the dialog.
 */
#include "lobby/results/SettleMentDialog.h"

#include <fmt/format.h>

#include "app/records/PlayerData.h"
#include "app/resources/UtilHelper.h"
#include "app/tasks/TaskModule.h"
#include "app/util/Utils.h"
#include "battle/core/BattleModule.h"
#include "battle/guard/BattleSurrenderDialog.h"
#include "battle/modes/rounds/PVPBattle.h"
#include "engine/core/Math.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/tween/Tweens.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/dialogs/Loading2Dialog.h"
#include "lobby/results/UISettlePlayerView.h"
#include "lobby/shell/UITopView.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"
#include "services/server/ServerModule.h"
#include "services/server/UserProgressTools.h"

namespace {

// Losses count towards the offer of help only from this battle on.
constexpr int kFirstBattleOutsideTutorial = 4;

// Steps of the tutorial, and the pieces that let it go on to opening a chest.
constexpr int kFirstDuelStep = 20, kChestStep = 30, kSecondDuelDoneStep = 42;
// Exactly the price of one chest.
constexpr int kTutorialPieces = GameConfig::Box_Price;

// The battle page adds them to the player's when the lobby is back.
void SetPiecesAside(int pieces) {
    // During this part of the tutorial the amount passed in is replaced, even if it is 0, and the
    // step moves to 30.
    if (Utils::GuideBoxAvailable()) {
        pieces = kTutorialPieces;
        PlayerData::counterInfo().GuideStepID = kChestStep;
        AnalyticsUtil::Log("step_new_normal_140");
    }
    // With no pieces, those already set aside stay as they are.
    if (pieces > 0) PlayerData::userInfo().temporaryBoxPiece = pieces;
}

// A first duel that has ended before its lessons did is played again.
void MoveTutorialPastDuel() {
    int& step = PlayerData::counterInfo().GuideStepID;
    if (step == kSecondDuelDoneStep) {
        step = GameConfig::GUIDE_ID_PVE_STEP0;
        AnalyticsUtil::Log("step_new_normal_300");
    }
    if (step < kChestStep) step = kFirstDuelStep;
}

// Shared by a settled and an abandoned loss. The change is negative or 0 and is added as it is.
void CountLoss(int grailChange) {
    BattleInfo& battles = PlayerData::battleInfo();
    battles.comboPVPWinNum = 0;
    battles.comboPVPLoseNum = AddSaturated(battles.comboPVPLoseNum, 1);
    int& losses = PlayerData::userInfo().loseNum;
    losses = AddSaturated(losses, 1);
    PlayerData::userInfo().AddGrail(grailChange);
}

void GreyOutBonus(Node& row) {
    UtilHelper::UIGrayAndRayCast(row, ImageExtension::ImageState::GRAY);
}

// The totals pass an empty sign and the single amounts a plus. Each label must exist, as none is
// checked for null.
void WriteAmounts(std::string_view sign, std::initializer_list<std::pair<Text*, int>> amounts) {
    for (const auto& [label, amount] : amounts) label->SetText(fmt::format("{}{}", sign, amount));
}

}  // namespace

// What Report needs to know about a result. The old trophies and level are read at the moment an
// Outcome is made, so it must be made before the booking changes them.
struct SettleMentDialog::Outcome {
    bool isWin = false;
    bool isSettled = false;
    int baseGrail = 0, streakGrail = 0, adGrail = 0;
    int oldGrail = PlayerData::userInfo().Grail;
    int oldLevel = PlayerData::userInfo().playerLv;

    int TotalGrail() const { return AddSaturated(AddSaturated(baseGrail, streakGrail), adGrail); }
};

void SettleMentDialog::OnStarted() {
    DialogManager::Close<BattleSurrenderDialog>();
    DialogManager::Close<Loading2Dialog>();
    // The exchange sets the flag and returns its old value, so the event is logged for the first
    // finished duel only.
    if (!std::exchange(PlayerData::analyticsInfo().firstFinishPVPA, true)) {
        AnalyticsUtil::Log("FreshFunnel_FirstFinishPVPA");
    }
    ButtonExtension::AddClick(*btnOK, {this, &SettleMentDialog::OnOk_Click});
    OnStateResult();
    scrollAniBG->SetActive(false);
    // Runs after OnStateResult, which may have raised the step to 30 for the chest. That step is
    // no longer below kChestStep and so is kept, while a lower one goes back to 20.
    MoveTutorialPastDuel();
    // In this frame, so that a crash can neither lose the result nor book it again.
    PlayerData::SaveAll();
    UserProgressTools::SaveProgress(false);
}

void SettleMentDialog::OnStateResult() {
    const PVPBattle& battle = *Ref(BattleModule::Current<PVPBattle>());
    PVPBattleData& data = battle.ToSerialData();
    UserInfo& user = PlayerData::userInfo();
    state = Page::Result;
    hasWon = !battle.downFighter->isLoser;
    grailAtStart = data.downFighter.grailNum;
    // Must come before BookWin, which adds this win to the streak, and before the ad is marked as
    // used. Otherwise the streak would count one win too many and the ad would pay nothing.
    stakes = DuelStakes::Draw(battle, PlayerData::battleInfo().comboPVPWinNum, user.isWatchedPVPAd);
    if (!user.isWatchedPVPAd) GreyOutBonus(*rewardAdView);
    user.SetIsWatchedPVPAd(false);

    // A winning opponent gets the base trophies alone, because the streak and the ad are the
    // player's own. If the base is 35, the streak 15 and the ad 40, a winning player gets 90, but
    // a winning opponent 35.
    const int opponentChange = hasWon ? stakes.loseGrailNum : stakes.rewardBaseGrailNum;
    const int playerChange = hasWon ? stakes.TotalGrail() : stakes.loseGrailNum;
    ServerModule::Instance().EventPVPAResult(data.upFighter, opponentChange, data.downFighter, playerChange);
    ShowPlayers(data);

    if (hasWon) {
        const Outcome outcome{true, true, stakes.rewardBaseGrailNum, stakes.rewardSVGrailNum, stakes.rewardAdGrailNum};
        BookWin();
        Report(data, outcome);
        TaskModule::Instance().OnTaskProcess(TaskType::BattleWinTimes, TaskBattleType::PVP);
    } else {
        // The loss goes in as a negative base, so the reported total change is negative too.
        const Outcome outcome{.isSettled = true, .baseGrail = stakes.loseGrailNum};
        BookLoss();
        Report(data, outcome);
    }
}

// The winner's gain is left to the reward page.
void SettleMentDialog::ShowPlayers(const PVPBattleData& data) {
    playerUpView->Show(data.upFighter, hasWon ? stakes.loseGrailNum : 0);
    playerDownView->Show(data.downFighter, hasWon ? 0 : stakes.loseGrailNum);
    // The marker is moved under the player first, so that the zero position then means the spot
    // that player keeps for it.
    const auto pin = [](Node& marker, const UISettlePlayerView& player) {
        marker.SetParent(*player.winLosePos);
        marker.SetLocalPosition({}).SetActive(true);
    };
    pin(*winView, hasWon ? *playerDownView : *playerUpView);
    pin(*loseView, hasWon ? *playerUpView : *playerDownView);
    (hasWon ? victoryTitle : defeatTitle)->SetActive(true);
}

void SettleMentDialog::BookLoss() {
    // The first loss from the fourth battle on is remembered by its battle number. A value of -1
    // means that none has been recorded, and later losses do not overwrite it.
    if (const int battles = PlayerData::battleInfo().TotalBattleNum(); battles >= kFirstBattleOutsideTutorial) {
        CounterInfo& counters = PlayerData::counterInfo();
        if (counters.firstLoseTotalNum == -1) counters.firstLoseTotalNum = battles;
        counters.loseCount = AddSaturated(counters.loseCount, 1);
    }
    CountLoss(stakes.loseGrailNum);
    SetPiecesAside(stakes.loseBoxPieceNum);
}

void SettleMentDialog::BookWin() {
    BattleInfo& battles = PlayerData::battleInfo();
    UserInfo& user = PlayerData::userInfo();
    battles.comboPVPWinNum = AddSaturated(battles.comboPVPWinNum, 1);
    battles.comboPVPLoseNum = 0;
    user.AddWinNum(1);
    // A win ends the run of losses, with the same threshold as in BookLoss.
    if (battles.TotalBattleNum() >= kFirstBattleOutsideTutorial) PlayerData::counterInfo().loseCount = 0;
    user.AddGrail(stakes.TotalGrail());
    user.AddGold(stakes.TotalGold(), CoinChangeReasonEnum::PVPA);
    user.AddDiamond(stakes.rewardAdDiamondNum, DiamondChangeReasonEnum::PVPA);
    // The tutorial's first chest is paid for here, and the reward page shows what the player really gets.
    if (Utils::GuideBoxAvailable()) {
        // The base takes up the difference, so that the lines on the page still add up. With 15
        // pieces from an ad it becomes kTutorialPieces - 15, and TotalBoxPieces gives
        // kTutorialPieces.
        stakes.rewardBaseBoxPieceNum = kTutorialPieces - stakes.rewardSVBoxPieceNum - stakes.rewardAdBoxPieceNum;
    }
    SetPiecesAside(stakes.TotalBoxPieces());
}

// Called after the booking, because the new trophies and level are read from the player's record
// here while the old ones come from the outcome.
void SettleMentDialog::Report(PVPBattleData& data, const Outcome& outcome) {
    FighterBaseData& player = data.downFighter;
    player.SortItems();
    AnalyticsUtil::Log("Battle_PVPAResult",
                       {{"player_id", player.playerId},
                        {"player_nickname", player.nickname},
                        {"battle_result", int{outcome.isWin}},
                        {"battle_round", data.round},
                        {"battle_time", data.playTime},
                        {"battle_settle", int{outcome.isSettled}},
                        {"battle_num", PlayerData::battleInfo().NumPVPA()},
                        {"battle_num_total", PlayerData::battleInfo().TotalBattleNum()},
                        {"player_grail_old", outcome.oldGrail},
                        {"player_grail_new", PlayerData::userInfo().Grail},
                        {"battle_grail_change", outcome.TotalGrail()},
                        {"battle_grail_change_normal", outcome.baseGrail},
                        {"battle_grail_change_sv", outcome.streakGrail},
                        {"battle_grail_change_ad", outcome.adGrail},
                        {"player_lv_old", outcome.oldLevel},
                        {"player_lv_new", PlayerData::userInfo().playerLv},
                        {"player_dices", fmt::format("{}", fmt::join(player.sortedItemTypes, "|"))}});
    ReportBattleOver();
}

// The button is hidden while the page slides, so that a quick second tap cannot leave before the
// rewards are seen. The state is changed first, which makes the next tap an exit.
void SettleMentDialog::OnStateReward() {
    constexpr float kSlideSeconds = 0.8f, kBackgroundY = 300, kContentY = 229;
    state = Page::Reward;
    FillRewardPage();
    btnOK->node.SetActive(false);
    rewardView->SetActive(true);
    // These fade in a third of the slide, about 0.27 seconds, and FinishRewardPage switches them
    // off afterwards.
    for (Node* leaving : {&playerUpView->node, vsImg.Get()}) Tweens::Fade(*leaving, 0, kSlideSeconds / 3);
    Tweens::Fade(*resultContentBG, 1, kSlideSeconds);
    Tweens::MoveAnchored(resultContentBG->node, {0, kBackgroundY}, kSlideSeconds);
    Tweens::MoveAnchored(*resultContent, {0, kContentY}, kSlideSeconds)
        .OnComplete({this, &SettleMentDialog::FinishRewardPage});
}

void SettleMentDialog::FillRewardPage() {
    // BookWin has already counted this win, so a streak of 4 shows 3 earlier wins. After a first
    // win it is 0, and the streak line is greyed.
    const int earlierWins = PlayerData::battleInfo().comboPVPWinNum - 1;
    svNumTxt->SetText(std::to_string(earlierWins));
    if (earlierWins <= 0) GreyOutBonus(*rewardSVView);
    WriteAmounts("+", {{rewardBaseGrailTxt, stakes.rewardBaseGrailNum},
                       {rewardBaseGoldTxt, stakes.rewardBaseGoldNum},
                       {rewardBaseBoxPieceTxt, stakes.rewardBaseBoxPieceNum},
                       {rewardSVGrailTxt, stakes.rewardSVGrailNum},
                       {rewardSVGoldTxt, stakes.rewardSVGoldNum},
                       {rewardSVBoxPieceTxt, stakes.rewardSVBoxPieceNum},
                       {rewardAdGrailTxt, stakes.rewardAdGrailNum},
                       {rewardAdGoldTxt, stakes.rewardAdGoldNum},
                       {rewardAdBoxPieceTxt, stakes.rewardAdBoxPieceNum},
                       {rewardAdDiamondTxt, stakes.rewardAdDiamondNum}});
    // Only an ad pays diamonds, so its amount is also the total.
    WriteAmounts("", {{rewardTotalGrailTxt, stakes.TotalGrail()},
                      {rewardTotalGoldTxt, stakes.TotalGold()},
                      {rewardTotalBoxPieceTxt, stakes.TotalBoxPieces()},
                      {rewardTotalDiamondTxt, stakes.rewardAdDiamondNum}});
}

void SettleMentDialog::FinishRewardPage() {
    scrollAniBG->SetSize({3000, 3000}).SetWorldPosition({}).SetActive(true);
    playerUpView->node.SetActive(false);
    vsImg->SetActive(false);
    btnOK->node.SetActive(true);
}

// A win passes through here twice, first to open the reward page and then to leave. A loss has no
// reward page.
void SettleMentDialog::OnOk_Click() {
    if (hasWon && state == Page::Result) {
        OnStateReward();
        return;
    }
    // Hands over the trophies from before the duel and the gain, which is already in the player's
    // record.
    if (hasWon && stakes.TotalGrail() > 0) UITopView::SetShowCollectGrailEffect(grailAtStart, stakes.TotalGrail());
    ExitBattle();
}

// Costs trophies and the ad bonus like a settled loss, but sets no box pieces aside and sends the
// server no result for the opponent.
void SettleMentDialog::ExitBattleOnMiddle() {
    // Made before CountLoss, so that it holds the trophies from before the loss.
    const Outcome outcome{.baseGrail = DuelStakes::DrawLoseGrailNum()};
    CountLoss(outcome.baseGrail);
    PlayerData::userInfo().SetIsWatchedPVPAd(false);
    const auto* battle = BattleModule::Current<PVPBattle>();
    // Without a running or a recorded duel the loss still counts, and just the report is left out.
    // The data may belong to the battle, so it is read before StopBattle.
    if (PVPBattleData* data = battle ? &battle->ToSerialData() : PlayerData::battleInfo().pvpData.get()) {
        Report(*data, outcome);
    }
    DialogManager::Close<SettleMentDialog>();
    BattleModule::StopBattle();
    PlayerData::SaveAll();
}
