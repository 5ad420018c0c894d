#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

// Plays one clip at a time, in real time whatever the game speed. It stops when it is deactivated and holds its
// breath while the game is in the background.
class AudioSource : public Component {
public:
    // These two are read when the sound starts.
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsMuted() const { return muted; }
    void SetMuted(bool value);

    // Plays from the beginning, after `delay` seconds. Without a clip, or while not running, it does nothing.
    void Play(float delay = 0);
    void Pause();
    void Resume();
    void Stop();
    // Sounding or waiting for its delay, and not paused.
    bool IsPlaying() const { return playing && !paused; }

    void OnFrame() override;
    void OnDeactivated() override { Stop(); }
    void OnAppPause(bool inBackground) override;

private:
    void StartVoice();
    float AudibleVolume() const { return muted ? 0 : volume; }

    float volume = 1;
    bool muted = false;
    bool playing = false;
    bool paused = false;
    // Of the delay, and then of the clip.
    float secondsLeft = 0;
    VoiceId voice = 0;
};
