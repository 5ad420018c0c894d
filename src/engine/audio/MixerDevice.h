#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/window/SdlSubsystem.h"

struct Mix_Chunk;

// The machine's loudspeakers. Effects are decoded once and kept. Music is streamed from its file, one piece at a
// time: starting another ends the one before.
class MixerDevice : public AudioDevice {
public:
    // Null when the machine has no sound.
    static std::unique_ptr<MixerDevice> Open();

    MixerDevice();
    ~MixerDevice() override;

    void Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void Stop(VoiceId voice) override;

private:
    static constexpr int kChannelCount = 64;

    void StartMusic(VoiceId voice, const AudioClip& clip, int repeats, float volume);
    void StartEffect(VoiceId voice, const AudioClip& clip, int repeats, float volume);
    std::optional<int> ChannelOf(VoiceId voice) const;

    SdlSubsystem audio;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
    // The voice that each channel played last.
    std::array<VoiceId, kChannelCount> channels{};
    std::shared_ptr<void> music;
    VoiceId musicVoice = 0;
};
