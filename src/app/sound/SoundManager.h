#pragma once

#include <string_view>

#include "app/sound/AudioSourceCell.h"

// All of the game's sound. It keeps the clips, knows the players that are sounding, and enforces the play rules and the
// player's switches:
//
//     SoundManager::GetAudioCell("UI/MainMenu_Button").Play();
//     music = SoundManager::GetAudioCell("BGM/bgm_1").SetLoop(AudioSourceCell::kEndless).Play();
namespace SoundManager {

// A second call does nothing.
void Init();

// A ready player for the clip "Audio/" + audioName. A missing clip is reported once, and its player plays nothing.
AudioSourceCell& GetAudioCell(std::string_view audioName);

bool IsMuteAll();
void SetMuteAll(bool mute);
void RefreshAllAudioOnOff();
// A clip that is sounding plays on.
void UnloadAllAudioClip();

}  // namespace SoundManager
