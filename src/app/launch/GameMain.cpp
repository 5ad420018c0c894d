/*
 * Opens the main dialog first and then has the battle module check for a fight to resume; on
 * return from a pause it restarts the wait for the next day.
 */
#include "app/launch/GameMain.h"

#include "app/dice/DiceModule.h"
#include "app/records/PlayerData.h"
#include "battle/core/BattleModule.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/shell/MainDialog.h"
#include "services/server/UserProgressTools.h"

void GameMain::OnStarted() {
    DialogManager::Open<MainDialog>();
    BattleModule::Instance().CheckIfNeedResumeFight();
    DiceModule::Instance();
    UserProgressTools::StartAutoSave();
}

// Midnight may have passed meanwhile.
void GameMain::OnAppPause(bool paused) {
    if (!paused) PlayerData::timeInfo().StartWaitNextDay();
}
