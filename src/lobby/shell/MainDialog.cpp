#include "lobby/shell/MainDialog.h"

#include "app/sound/SoundManager.h"

void MainDialog::OnCreated() {
    BaseDialog::OnCreated();
    instance = this;
}

void MainDialog::StartBgSound() {
    if (!bgSound) bgSound = &SoundManager::GetAudioCell("BGM/bgm_1").SetLoop(AudioSourceCell::kEndless);
    bgSound->Play();
}

void MainDialog::StopBgSound() {
    bgSound.ReturnToPool();
}
