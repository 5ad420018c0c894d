/*
 * Plays clips through pooled players and checks when a play is refused, what replaces what, how
 * the mute switches combine, and that players go back to the pool. `Play` returns a lease that
 * tests false when nothing was started or once its player has been taken away.
 */
#include "app/records/PlayerData.h"
#include "app/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Faults.h"
#include "framework/pools/PoolHelper.h"
#include "support/RecordsTest.h"

namespace {

class SoundManagerTest : public RecordsTest {
protected:
    static AudioSourceCell& Click() { return SoundManager::GetAudioCell("UI/MainMenu_Button"); }
    static Lease<AudioSourceCell> PlayClick(AudioPlayType type) { return Click().SetAudioPlayType(type).Play(); }
};

TEST_F(SoundManagerTest, ThePlayRulesRefuseOrReplaceAClipThatIsSounding) {
    // Held while the next calls run, since each rule depends on this clip still sounding. Single
    // and the one-second interval refuse, Normal plays alongside, and SingleRestart stops the
    // earlier one, which empties `first`.
    const auto first = PlayClick(AudioPlayType::Single);
    EXPECT_TRUE(first);
    EXPECT_FALSE(PlayClick(AudioPlayType::Single));
    EXPECT_FALSE(Click().SetInterval(1).Play());
    EXPECT_TRUE(PlayClick(AudioPlayType::Normal));
    EXPECT_TRUE(PlayClick(AudioPlayType::SingleRestart));
    EXPECT_FALSE(first);

    Wait(5);
    EXPECT_TRUE(PoolHelper::GetShowingItems<AudioSourceCell>().empty());
    // The same interval that refused before now allows the clip, as more than a second has passed.
    EXPECT_TRUE(Click().SetInterval(1).Play());
}

TEST_F(SoundManagerTest, MusicPlaysOnAndEachSwitchMutesItsOwnKind) {
    const auto music = SoundManager::GetAudioCell("BGM/bgm_1").SetLoop(AudioSourceCell::kEndless).Play();
    Wait(200);
    // Started after the long wait, because a click ends by itself and would be gone by then.
    const auto click = Click().Play();
    const auto muted = [&] { return std::pair(music->audioSource->IsMuted(), click->audioSource->IsMuted()); };

    PlayerData::settingInfo().SetIsMusicOn(false);
    EXPECT_EQ(muted(), std::pair(true, false));
    SoundManager::SetMuteAll(true);
    // The switch is turned on under the general mute, which still wins; its new value shows only
    // once that mute is lifted.
    PlayerData::settingInfo().SetIsMusicOn(true);
    EXPECT_EQ(muted(), std::pair(true, true));
    SoundManager::SetMuteAll(false);
    EXPECT_EQ(muted(), std::pair(false, false));
}

TEST_F(SoundManagerTest, AMissingClipIsReportedOnceAndHoldsNoPlayer) {
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(SoundManager::GetAudioCell("UI/Nothing").Play());
    // Three attempts leave one fault, and none may leave a player showing in the pool.
    EXPECT_EQ(Faults::Take().size(), 1);
    EXPECT_TRUE(PoolHelper::GetShowingItems<AudioSourceCell>().empty());
}

}  // namespace
