/*
 * Books a battle as left midway, either on demand or at the next start, and tells the player.
 * Forfeit asks the running battle for its type, while CheckIfNeedResumeFight goes by the records
 * in PlayerData. Both end in BookAsLeft, which settles the battle before it opens the notice.
 */
#include "app/records/PlayerData.h"
#include "app/resources/UnuseResourcesClear.h"
#include "battle/core/BattleModule.h"
#include "battle/guard/FailedByQuitMidwayDialog.h"
#include "battle/modes/coop/PVEBattleData.h"
#include "battle/modes/rounds/RoundBattleData.h"
#include "framework/tasks/CoroutineTask.h"
#include "lobby/battlepage/MainDialog_View2.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/results/PVESettlementDialog.h"
#include "lobby/results/SettleMentDialog.h"
#include "lobby/shell/MainDialog.h"

namespace {

void ShowCollectedBoxPieces() {
    constexpr float kDelay = 0.5f;
    // The request is made even without the page; if the page is there, it is told to check after
    // half a second.
    MainDialog_View2::SetShowCollectBoxPieceEffect();
    if (MainDialog_View2* page = MainDialog_View2::Instance) {
        Delay(*page, kDelay).Do({page, &MainDialog_View2::CheckShowCollectBoxPieceEffect}).Execute();
    }
}

void BookAsLeft(bool isCoop, Action<> afterNotice = nullptr) {
    isCoop ? PVESettlementDialog::ExitBattleOnMiddle() : SettleMentDialog::ExitBattleOnMiddle();
    if (auto* notice = DialogManager::Open<FailedByQuitMidwayDialog>()) notice->SetAction(std::move(afterNotice));
    if (MainDialog_View2::Instance) MainDialog_View2::Instance->AmendTimeLine();
}

}  // namespace

void BattleModule::Forfeit() {
    // The battle screen has gone by then.
    constexpr float kClearingDelay = 0.2f;
    // Launch hid the lobby when the battle screen opened.
    if (MainDialog::instance) MainDialog::instance->node.SetActive(true);
    BookAsLeft(Is(BattleType::TEAMWORK_NORMAL));
    TaskHelper::Create().Delay(kClearingDelay).Do([] { UnuseResourcesClear::Clear(false); }).Execute();
}

void BattleModule::CheckIfNeedResumeFight() {
    BattleInfo& info = PlayerData::battleInfo();
    if (info.pvpData && info.pvpData->IsUnderWay()) {
        // At most one battle is booked per call, and a PVP record goes first.
        BookAsLeft(false);
    } else if (info.pveData && info.pveData->IsUnderWay()) {
        BookAsLeft(true, ShowCollectedBoxPieces);
    }
}
