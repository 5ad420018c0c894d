/*
 * Shows the practice button once it is unlocked and starts a practice fight on a tap. It looks at
 * the unlock condition at the start and again on two events, one of which the battle page sends
 * when it finds practice unlocked.
 */
#include "lobby/battlepage/TrainButton.h"

#include "app/records/PlayerData.h"
#include "battle/core/BattleModule.h"
#include "engine/scene/Node.h"
#include "framework/events/EventManager.h"
#include "lobby/widgets/ButtonExtension.h"

// Both conditions must hold: the battle count may just equal its limit, but the tutorial must be
// past GUIDE_ID_PVE_STEP0.
bool TrainButton::IsUnlocked() {
    return PlayerData::battleInfo().TotalBattleNum() >= GameConfig::TRAIN_MODULE_UNLOCK_AFTER_BATTLE &&
           PlayerData::counterInfo().GuideStepID > GameConfig::GUIDE_ID_PVE_STEP0;
}

void TrainButton::RefreshTrain() {
    trainBtn->node.SetActive(IsUnlocked());
}

void TrainButton::OnStarted() {
    ButtonExtension::AddClick(*trainBtn, [] { BattleModule::Instance().StartNewFight(BattleType::PRACTICE); });
    RefreshTrain();
    EventManager::AddEvent(EventID::UNLOCK_TRAIN_MODE, this, &TrainButton::RefreshTrain);
    EventManager::AddEvent(EventID::ON_PROGRESS_COVER, this, &TrainButton::RefreshTrain);
}

void TrainButton::OnDestroyed() {
    EventManager::RemoveEvent(EventID::UNLOCK_TRAIN_MODE, this, &TrainButton::RefreshTrain);
    EventManager::RemoveEvent(EventID::ON_PROGRESS_COVER, this, &TrainButton::RefreshTrain);
}
