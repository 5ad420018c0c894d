/*
 * Pauses play and saves the records before wiring the quit button, so quitting cannot outrun the
 * save.
 */
#include "services/server/TokenErrorDialog.h"

#include "app/launch/GameManager.h"
#include "app/records/PlayerData.h"
#include "engine/Engine.h"
#include "lobby/widgets/ButtonExtension.h"

void TokenErrorDialog::OnStarted() {
    GameManager::instance->PauseGame();
    PlayerData::SaveAll();
    ButtonExtension::AddClick(*quitBtn, Engine::RequestQuit);
}
