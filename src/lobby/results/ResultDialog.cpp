/*
 * Leads from a result back to the lobby and logs that a battle is over.
 */
#include "lobby/results/ResultDialog.h"

#include "app/records/PlayerData.h"
#include "battle/core/BattleModule.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/results/ReturnToLobby.h"
#include "services/analytics/AnalyticsUtil.h"

void ResultDialog::ExitBattle() {
    // Just before the lobby is back.
    constexpr float kDismantleSeconds = 0.85f;
    // The loading bar takes 1 second, so at 0.85 seconds the dialog and the battle go while it
    // still covers the screen.
    ReturnToLobby();
    Delay(*this, kDismantleSeconds).Do({this, &Dialog::Close}).Do(BattleModule::StopBattle).Execute();
}

void ResultDialog::ReportBattleOver() {
    AnalyticsUtil::LogForPlayer("User_NumBattleOver", {{"battle_num", PlayerData::battleInfo().TotalBattleNum()}});
}
