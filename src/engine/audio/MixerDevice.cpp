/*
 * Plays voices through SDL_mixer. Start sends long clips to the single music stream and the
 * others, decoded, to a free channel. Later orders find their target by comparing the voice with
 * `musicVoice` and `channels`, so an order for a voice that was replaced or never got a channel
 * changes nothing.
 */
#include "engine/audio/MixerDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Faults.h"
#include "engine/draw/Sdl.h"

namespace {

constexpr int kMixerRate = 44100;
constexpr int kMixerBufferSamples = 1024;
// Anything longer would stall a frame if it were decoded in one go.
constexpr float kLongestEffectSeconds = 8;
constexpr int kRepeatForever = -1;
constexpr int kAnyChannel = -1;

int MixerVolume(float volume) {
    // Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// While it looks for a device, the system's sound library prints a page of complaints that help nobody.
class HushedErrorStream {
public:
    HushedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY);
        // This works on the descriptor, so it also silences C libraries that write to it directly.
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    HushedErrorStream(const HushedErrorStream&) = delete;
    ~HushedErrorStream() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    // Member initializers run before the constructor's body, so this saves the real stream before
    // it is redirected.
    int original = dup(STDERR_FILENO);
};

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open() {
    try {
        // Its destructor brings the error stream back on success and on an exception alike.
        const HushedErrorStream hushed;
        return std::make_unique<MixerDevice>();
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

MixerDevice::MixerDevice() : audio(SDL_INIT_AUDIO, "no sound") {
    if (Mix_OpenAudio(kMixerRate, AUDIO_F32SYS, 2, kMixerBufferSamples) != 0) Sdl::Fail("no sound");
    Mix_AllocateChannels(kChannelCount);
}

MixerDevice::~MixerDevice() {
    // Sounds must be freed while the mixer is open. Left to the members' own destruction, they
    // would go after Mix_CloseAudio.
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void MixerDevice::Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) {
    // A clip of exactly 8 seconds still counts as an effect.
    const auto start = clip.Length() > kLongestEffectSeconds ? &MixerDevice::StartMusic : &MixerDevice::StartEffect;
    Faults::Guard(clip.Path(), [&] { (this->*start)(voice, clip, loop ? kRepeatForever : 0, volume); });
}

void MixerDevice::StartMusic(VoiceId voice, const AudioClip& clip, int repeats, float volume) {
    const auto stream = Sdl::Own(Mix_LoadMUS(clip.File().c_str()), Mix_FreeMusic, "cannot stream the music");
    // Letting go of the previous piece frees it, and Mix_FreeMusic halts it if it is still
    // playing.
    music = stream;
    musicVoice = voice;
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(stream.get(), repeats);
}

void MixerDevice::StartEffect(VoiceId voice, const AudioClip& clip, int repeats, float volume) {
    // Clips with the same path share one decoded chunk, which stays until the device closes.
    auto& chunk = effects[clip.Path()];
    if (!chunk) chunk = Sdl::Own(Mix_LoadWAV(clip.File().c_str()), Mix_FreeChunk, "cannot decode the sound");
    // In such a din one more sound is not missed.
    const int channel = Mix_GroupAvailable(kAnyChannel);
    if (channel < 0) return;
    // Overwriting the previous voice cuts it off from this channel, so a late Stop for it cannot
    // silence the new sound.
    channels[channel] = voice;
    // Set before playing, because the channel still has the volume of its last sound.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk.get(), repeats);
}

std::optional<int> MixerDevice::ChannelOf(VoiceId voice) const {
    const auto channel = std::ranges::find(channels, voice);
    if (channel == channels.end()) return std::nullopt;
    return static_cast<int>(channel - channels.begin());
}

void MixerDevice::SetVolume(VoiceId voice, float volume) {
    if (voice == musicVoice) Mix_VolumeMusic(MixerVolume(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
}

void MixerDevice::SetPaused(VoiceId voice, bool paused) {
    if (voice == musicVoice) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void MixerDevice::Stop(VoiceId voice) {
    // This frees the stream, which also ends the music.
    if (voice == musicVoice) music.reset();
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}
