/*
 * Runs the lobby's music and opens the level-change dialog when the player's level moves. The
 * sound lease and the event listener are both released in OnDestroyed.
 */
#include "lobby/shell/MainDialog.h"

#include "ai/driver/EloKit.h"
#include "app/sound/SoundManager.h"
#include "framework/events/EventManager.h"
#include "lobby/dialogs/DialogManager.h"
#include "lobby/shell/PlayerLvChangeDialog.h"

void MainDialog::StartBgSound() {
    // A cell already held is used again, so the calls from OnActivated and OnStarted don't take
    // two.
    if (!bgSound) bgSound = &SoundManager::GetAudioCell("BGM/bgm_1").SetLoop(AudioSourceCell::kEndless);
    bgSound->Play();
}

void MainDialog::StopBgSound() {
    bgSound.ReturnToPool();
}

void MainDialog::PlayerLvDidChange(std::pair<int, int> levels) {
    if (EloKit::isRuning) return;
    // Open can give null, and then there is nothing to fill.
    if (auto* dialog = DialogManager::Open<PlayerLvChangeDialog>(1)) dialog->Init(levels.first, levels.second);
}

void MainDialog::OnCreated() {
    BaseDialog::OnCreated();
    instance = this;
}

void MainDialog::OnActivated() {
    StartBgSound();
    BaseDialog::OnActivated();
}

void MainDialog::OnStarted() {
    StartBgSound();
    EventManager::AddEvent(EventID::PLAYERlV_CHANGED, this, &MainDialog::PlayerLvDidChange);
}

void MainDialog::OnDestroyed() {
    BaseDialog::OnDestroyed();
    StopBgSound();
    EventManager::RemoveEvent(EventID::PLAYERlV_CHANGED, this, &MainDialog::PlayerLvDidChange);
}
