/*
 * Each setter stores its switch, has the audio refreshed if it concerns music or sound, and then
 * saves the record.
 */
#include "app/records/SettingInfo.h"

#include "app/sound/SoundManager.h"

void SettingInfo::SetIsMusicOn(bool value) {
    isMusicOn = value;
    SoundManager::RefreshAllAudioOnOff();
    Save();
}

void SettingInfo::SetIsSoundOn(bool value) {
    isSoundOn = value;
    SoundManager::RefreshAllAudioOnOff();
    Save();
}

void SettingInfo::SetIsVibratorOn(bool value) {
    isVibratorOn = value;
    Save();
}
