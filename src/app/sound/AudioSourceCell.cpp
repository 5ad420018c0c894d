/*
 * Runs one sound from its settings to its return to the pool. The setters gather loop, duration
 * and delay. Play asks the manager's hooks for leave, sets the mute and starts the source, and a
 * counted sound also gets a timer that stops it. OnRecycle then clears the settings for the next
 * user.
 */
#include "app/sound/AudioSourceCell.h"

#include <cmath>

#include "app/records/PlayerData.h"
#include "app/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "framework/tasks/CoroutineTask.h"

AudioSourceCell& AudioSourceCell::SetLoop(int count) {
    settings.loop = count;
    audioSource->loop = count <= 0;
    return *this;
}

AudioSourceCell& AudioSourceCell::SetDuration(float seconds) {
    settings.duration = seconds;
    return *this;
}

AudioSourceCell& AudioSourceCell::SetDelay(float seconds) {
    settings.delay = seconds;
    return *this;
}

AudioSourceCell& AudioSourceCell::SetInterval(float seconds) {
    settings.interval = seconds;
    return *this;
}

AudioSourceCell& AudioSourceCell::SetVol(float vol) {
    audioSource->SetVolume(vol);
    return *this;
}

AudioSourceCell& AudioSourceCell::SetAudioPlayType(AudioPlayType type) {
    settings.audioPlayType = type;
    return *this;
}

AudioSourceCell& AudioSourceCell::SetClip(std::shared_ptr<AudioClip> clip) {
    audioSource->clip = std::move(clip);
    return *this;
}

void AudioSourceCell::SetClipName(std::string path) {
    clipName = std::move(path);
    // The match is case-sensitive: "Audio/BGM/bgm_1" is music because of "bgm_1", not because of
    // its folder.
    isBGM = clipName.find("bgm") != std::string::npos;
}

Lease<AudioSourceCell> AudioSourceCell::Play() {
    // A refused player goes back to the pool at once, so the caller must not go on using it.
    if (!audioSource->clip || (hooks.canPlay && !hooks.canPlay(*this))) {
        ReturnToPool();
        return {};
    }
    if (hooks.onRecordPlay) hooks.onRecordPlay(*this);
    isPlay = true;
    // Before the sound starts, or a muted player would be heard for a moment.
    RefreshAudioOnOff();
    if (audioSource->loop) {
        audioSource->Play();
    } else {
        PlayCounted();
    }
    return this;
}

void AudioSourceCell::PlayCounted() {
    const float length = audioSource->clip->Length();
    const bool isTimed = settings.duration > 0;
    // A duration of 5 on a 2-second clip needs ceil(2.5) = 3 passes, so the source loops and is
    // stopped after 5 seconds. A loop count of 2 without a duration allows 2 * 3 = 6 seconds.
    const float count = isTimed ? std::ceil(settings.duration / length) : static_cast<float>(settings.loop);
    audioSource->loop = count > 1;
    audioSource->Play(std::max(settings.delay, 0.0f));
    // kEndless is positive, so SetLoop leaves the source's loop off and Play comes here, where the
    // delay still counts. No stop is timed for it.
    if (!isTimed && settings.loop == kEndless) return;

    // The extra pass is slack: the wait is in game time, which may run faster than the sound.
    const float lifetime = isTimed ? settings.duration : length * (count + 1);
    Delay(*this, settings.delay + lifetime).Do({this, &AudioSourceCell::Stop}).Execute();
}

void AudioSourceCell::Pause() {
    audioSource->Pause();
}

void AudioSourceCell::Resume() {
    audioSource->Resume();
}

void AudioSourceCell::RefreshAudioOnOff() {
    if (!audioSource) return node.Destroy();
    const SettingInfo& switches = PlayerData::settingInfo();
    audioSource->SetMuted(SoundManager::IsMuteAll() || !(isBGM ? switches.IsMusicOn() : switches.IsSoundOn()));
}

void AudioSourceCell::OnRecycle() {
    // Only a player that really started was recorded, so a refused one has nothing to take back.
    if (isPlay && hooks.onRecyle) hooks.onRecyle(*this);
    isPlay = isBGM = false;
    settings = {};
    audioSource->loop = false;
    audioSource->SetVolume(1);
    audioSource->Stop();
    MonoRecycleItem::OnRecycle();
}
