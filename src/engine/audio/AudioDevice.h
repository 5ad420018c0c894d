#pragma once

#include <cstdint>

class AudioClip;

// One sounding of a clip. Ids are never reused, so an order for a voice that has ended does nothing.
using VoiceId = uint64_t;

// Where sound goes. This base class is the silent device of headless runs and of machines without sound.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void Start(VoiceId, const AudioClip&, bool /*loop*/, float /*volume*/) {}
    virtual void SetVolume(VoiceId, float /*volume*/) {}
    virtual void SetPaused(VoiceId, bool /*paused*/) {}
    virtual void Stop(VoiceId) {}

    static AudioDevice& Current();
    // For the engine. Null is silence.
    static void Use(AudioDevice* device);
};
