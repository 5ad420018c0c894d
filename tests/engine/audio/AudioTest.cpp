/*
 * Checks sound at two levels. The source tests swap the real device for one that writes each order
 * down as text, so they compare what an AudioSource asks for as time passes and the game is muted,
 * paused or hidden. The mixer test opens a real MixerDevice on SDL's dummy driver and asks
 * SDL_mixer itself what is playing. Clip loading is checked through the faults it leaves behind.
 */
#include <cstdlib>

#include <SDL2/SDL_mixer.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerDevice.h"
#include "engine/core/Faults.h"
#include "support/EngineTest.h"
#include "support/TemporaryResources.h"

namespace {

using testing::ElementsAre;

constexpr std::string_view kEffectClip = "Audio/UI/MainMenu_Button";
constexpr std::string_view kMusicClip = "Audio/BGM/bgm_1";

struct RecordingDevice : AudioDevice {
    void Start(VoiceId, const AudioClip&, bool, float volume) override { Note("start {}", volume); }
    void SetVolume(VoiceId, float volume) override { Note("volume {}", volume); }
    void SetPaused(VoiceId, bool paused) override { Note("paused {}", paused); }
    void Stop(VoiceId) override { orders.push_back("stop"); }

    void Note(const char* format, auto value) { orders.push_back(fmt::format(fmt::runtime(format), value)); }
    // Empties the list as it returns it, so each check sees only the orders given since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(orders, {}); }

    std::vector<std::string> orders;
};

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        AudioDevice::Use(&device);
        // The clip lasts one second, which is what the waiting times in the tests are measured
        // against.
        source.clip = std::make_shared<AudioClip>("one second", 1);
    }

    RecordingDevice device;
    AudioSource& source = stage.AddChild("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, ADelayedSoundStartsAndEndsInRealTime) {
    Time::SetSpeed(3);
    source.SetVolume(0.5f);
    source.Play(0.5f);
    Wait(0.4);
    // At triple game speed 0.4 real seconds would be 1.2 game seconds, so silence here shows that
    // the delay ignores the speed.
    EXPECT_THAT(device.Take(), ElementsAre());
    Wait(1);
    EXPECT_THAT(device.Take(), ElementsAre("start 0.5"));
    // The sound started at 0.5 and ends at 1.5. This is 1.4, and the next check is at 1.6.
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopObeysMuteAbsencePauseAndDeactivation) {
    source.loop = true;
    source.SetMuted(true);
    source.Play();
    Wait(3);
    EXPECT_TRUE(source.IsPlaying());
    source.SetMuted(false);
    engine.SetInBackground(true);
    engine.SetInBackground(false);
    // A muted loop still starts, at volume 0, so unmuting only has to change the volume of a voice
    // that is already running.
    EXPECT_THAT(device.Take(), ElementsAre("start 0", "volume 1", "paused true", "paused false"));

    source.Pause();
    engine.SetInBackground(true);
    engine.SetInBackground(false);
    // Coming back from the background must not resume a source that was paused by the game itself.
    EXPECT_THAT(device.Take(), testing::Each("paused true"));

    source.node.SetActive(false);
    source.Play();
    // Play on an inactive node gives no order, which leaves only the stop from the deactivation.
    EXPECT_THAT(device.Take(), ElementsAre("stop"));
}

TEST(AudioClipTest, AMissingOrDamagedClipIsAFault) {
    const TemporaryResources resources;
    // The length is spelled out because the text holds a zero byte, where a plain literal would
    // end.
    resources.Write("Audio/cut.ogg", std::string_view("OggS\0\1vorbis", 12));
    EXPECT_FALSE(AudioClip::Load("Audio/cut"));
    EXPECT_FALSE(AudioClip::Load("Audio/none"));
    EXPECT_THAT(Faults::Take(), ElementsAre("damaged sound Audio/cut", "missing sound Audio/none"));
}

TEST(MixerDeviceTest, PlaysManyEffectsOverStreamedMusic) {
    // Has to be set before the mixer opens, since SDL picks its audio driver then.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = MixerDevice::Open();
    ASSERT_TRUE(mixer);
    const auto music = AudioClip::Load(kMusicClip);
    const auto effect = AudioClip::Load(kEffectClip);
    const std::shared_ptr<Mix_Music> decoded(Mix_LoadMUS(music->File().c_str()), Mix_FreeMusic);
    EXPECT_NEAR(music->Length(), Mix_MusicDuration(decoded.get()), 0.001);

    mixer->Start(1, *music, true, 1);
    mixer->Start(2, *music, true, 0.5f);
    for (VoiceId voice = 3; voice < 100; ++voice) mixer->Start(voice, *effect, true, 1);
    // Voices 3 to 99 ask for 97 effects, but only 64 sound at once. Stopping voice 3 then frees a
    // channel, so the earliest voices keep theirs.
    EXPECT_EQ(Mix_Playing(-1), 64);
    mixer->Stop(3);
    EXPECT_EQ(Mix_Playing(-1), 63);

    // The first piece has been replaced, so its voice has no say any more.
    mixer->SetVolume(1, 0);
    mixer->Stop(1);
    EXPECT_TRUE(Mix_PlayingMusic());
    // Half the maximum comes from voice 2 starting at 0.5; passing -1 reads the volume without
    // changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    mixer->Stop(2);
    EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
