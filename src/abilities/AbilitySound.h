#pragma once

#include <string_view>

#include "app/sound/SoundManager.h"
#include "battle/fighters/Fighter.h"

// Plays the sound of something that one of `host`'s dice has done. Only the player's own dice are heard.
inline void PlayAbilitySound(const Fighter& host, std::string_view clip, AudioPlayType type = AudioPlayType::Normal) {
    if (host.isMe) SoundManager::GetAudioCell(clip).SetAudioPlayType(type).Play();
}
