/*
 * Takes a clip through its delay and then its sounding with one countdown, `secondsLeft`. A
 * `voice` of 0 means that the device has not been asked to play yet, so orders go to the device
 * only once it is set.
 */
#include "engine/audio/AudioSource.h"

#include <limits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace {

// Counted up before use, so 0 is left to mean no voice.
constinit VoiceId lastVoice = 0;

}  // namespace

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (voice) AudioDevice::Current().SetVolume(voice, AudibleVolume());
}

void AudioSource::SetMuted(bool value) {
    muted = value;
    SetVolume(volume);
}

void AudioSource::Play(float delay) {
    Stop();
    if (!clip || !IsRunning()) return;
    playing = true;
    secondsLeft = delay;
    if (delay <= 0) StartVoice();
}

void AudioSource::StartVoice() {
    // The clip may have been taken away during the delay.
    if (!clip) return Stop();
    voice = ++lastVoice;
    // Infinity never counts down, so a loop plays until it is stopped.
    secondsLeft = loop ? std::numeric_limits<float>::infinity() : clip->Length();
    AudioDevice::Current().Start(voice, *clip, loop, AudibleVolume());
}

void AudioSource::Pause() {
    paused = playing;
    if (voice) AudioDevice::Current().SetPaused(voice, true);
}

void AudioSource::Resume() {
    paused = false;
    if (voice) AudioDevice::Current().SetPaused(voice, false);
}

void AudioSource::Stop() {
    playing = paused = false;
    if (voice) AudioDevice::Current().Stop(std::exchange(voice, 0));
}

void AudioSource::OnFrame() {
    if (!IsPlaying()) return;
    secondsLeft -= Time::UnscaledDelta();
    if (secondsLeft > 0) return;
    // A voice that has had its time is left to ring out, since the device lags a little behind the frames.
    if (voice) {
        // `voice` is kept, so Stop and SetVolume still reach the tail.
        playing = false;
    } else {
        StartVoice();
    }
}

void AudioSource::OnAppPause(bool inBackground) {
    // Coming back to the foreground must not wake a source that was paused by itself.
    if (voice) AudioDevice::Current().SetPaused(voice, inBackground || paused);
}
