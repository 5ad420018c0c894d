/*
 * Settles a co-op run, either on screen or silently. OnStarted fills the dialog, reports the run,
 * sets the pieces aside and saves, all before the celebration starts; a delay then leads to the
 * result page. ExitBattleOnMiddle does the same booking for an abandoned run without opening the
 * dialog.
 */
#include "lobby/results/PVESettlementDialog.h"

#include <fmt/format.h>

#include "app/language/MultiLanguageUtil.h"
#include "app/records/PlayerData.h"
#include "app/tasks/TaskModule.h"
#include "battle/core/BattleModule.h"
#include "battle/modes/coop/PVEBattle.h"
#include "engine/draw/Text.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/results/UISettlePlayerView.h"
#include "lobby/widgets/ButtonExtension.h"
#include "services/analytics/AnalyticsUtil.h"

namespace {

// The battle type is spelt out, because no battle is running when a run is booked at start-up.
void CountWaveTask(int waveReached) {
    TaskModule::Instance().OnTaskProcess(TaskType::PveWave, TaskBattleType::PVE, {}, waveReached);
}

}  // namespace

void PVESettlementDialog::OnStarted() {
    PVEBattleData& data = Ref(BattleModule::Current<PVEBattle>())->Data();
    Config(data);
    // Set aside in the record and not added to the player's pieces here. The amount is the one
    // that Config has written on the page.
    PlayerData::userInfo().temporaryBoxPiece = PVEBattle::CalcuTotalPiece(data.wave);
    // In this frame, so that a crash cannot lose the pieces.
    PlayerData::SaveAll();
    OnStateCelebrate();
}

void PVESettlementDialog::Config(PVEBattleData& data) {
    ButtonExtension::AddClick(*btnOK, {this, &PVESettlementDialog::OnOk_Click});
    waveTxt->SetText(MultiLanguageUtil::Format(TextId::WaveTitle, data.wave));
    pieceTxt->SetText(fmt::format("+{}", PVEBattle::CalcuTotalPiece(data.wave)));
    playerUpView->Show(data.upFighter);
    playerDownView->Show(data.downFighter);
    Report(data, true);
    CountWaveTask(data.wave);
}

void PVESettlementDialog::OnStateCelebrate() {
    btnOK->node.SetActive(false);
    celebrateContent->SetActive(true);
    resultContent->SetActive(false);
    Delay(*this, kCelebrationSeconds).Do({this, &PVESettlementDialog::OnStateResult}).Execute();
}

void PVESettlementDialog::OnStateResult() {
    btnOK->node.SetActive(true);
    celebrateContent->SetActive(false);
    resultContent->SetActive(true);
}

void PVESettlementDialog::Report(PVEBattleData& data, bool isSettled) {
    FighterBaseData& player = data.downFighter;
    // Must come before the event, which lists the dice from the sorted arrays. Types and levels
    // are joined in the same order, so the entries of both lists match by position.
    player.SortItems();
    AnalyticsUtil::Log("Battle_PVEAResult",
                       {{"player_id", player.playerId},
                        {"player_nickname", player.nickname},
                        {"battle_round", data.wave},
                        {"config_id", data.upFighter.config_id},
                        {"battle_time", data.playTime},
                        {"battle_settle", int{isSettled}},
                        {"battle_num", PlayerData::battleInfo().NumPVEA()},
                        {"battle_num_total", PlayerData::battleInfo().TotalBattleNum()},
                        {"player_lv", player.playerLv},
                        {"player_dices", fmt::format("{}", fmt::join(player.sortedItemTypes, "|"))},
                        {"player_dices_lv", fmt::format("{}", fmt::join(player.sortedItemBaseLvs, "|"))}});
    ReportBattleOver();
}

// Uses the running battle if there is one, and otherwise the run kept in the player's record. With
// neither, nothing is booked, and just the closing and saving remain.
void PVESettlementDialog::ExitBattleOnMiddle() {
    const auto* battle = BattleModule::Current<PVEBattle>();
    if (PVEBattleData* data = battle ? &battle->Data() : PlayerData::battleInfo().pveData.get()) {
        CountWaveTask(data->wave);
        const int pieces = PVEBattle::CalcuTotalPiece(data->wave);
        // A run that earned nothing leaves alone the pieces that may still be waiting from before.
        if (pieces > 0) PlayerData::userInfo().temporaryBoxPiece = pieces;
        Report(*data, false);
    }
    DialogManager::Close<PVESettlementDialog>();
    // The data may belong to the battle, so the battle is stopped only after the booking. Saving
    // comes last to take in all of it.
    BattleModule::StopBattle();
    PlayerData::SaveAll();
}
