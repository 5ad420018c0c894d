/*
 * Runs two overlapping clearing passes in a launched session and checks what each kind of resource
 * does. Resting pool items, their clips and an unused atlas must go; whatever is still held or
 * playing must stay. Every object is set up as resting or in use before the first pass begins.
 */
#include <gmock/gmock.h>

#include "app/resources/TPAtlasManager.h"
#include "app/resources/UnuseResourcesClear.h"
#include "app/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "framework/pools/PoolHelper.h"
#include "playtest/driver/GameSession.h"
#include "services/analytics/AnalyticsUtil.h"
#include "support/LogCapture.h"

TEST(UnuseResourcesClearTest, OverlappingPassesFreeWhatRestsAndSpareWhatIsInUse) {
    GameSession session;
    session.Launch();
    const auto music = SoundManager::GetAudioCell("BGM/bgm_1").SetLoop(AudioSourceCell::kEndless).Play();
    const Ref<AudioSourceCell> restingPlayer = SoundManager::GetAudioCell("UI/MainMenu_Button");
    // A weak pointer, so that watching the clip does not itself keep it loaded.
    const std::weak_ptr<AudioClip> click = restingPlayer->audioSource->clip;
    restingPlayer->Stop();
    const Ref<AnalyticsUtil::Parameters> heldItem = PoolHelper::PopSimple<AnalyticsUtil::Parameters>();
    const Ref<AnalyticsUtil::Parameters> restingItem = PoolHelper::PopSimple<AnalyticsUtil::Parameters>();
    restingItem->ReturnToPool();
    TPAtlasManager::LoadAtlas("SpriteAtlas/HeroAtlas");
    session.Wait(1);
    // Makes sure that everything was still alive before clearing, or the later checks would prove
    // nothing.
    ASSERT_TRUE(restingPlayer && restingItem && !click.expired());

    UnuseResourcesClear::Clear(true);
    // Only three frames pass, so the second call comes while the first pass may still be under
    // way.
    session.Step(3);
    UnuseResourcesClear::Clear(false);
    session.Wait(2);
    EXPECT_FALSE(restingPlayer);
    EXPECT_FALSE(restingItem);
    EXPECT_TRUE(click.expired());
    EXPECT_TRUE(heldItem);
    EXPECT_TRUE(music);
    // The click must load and play again after its clip was freed.
    EXPECT_TRUE(SoundManager::GetAudioCell("UI/MainMenu_Button").Play());

    const LogCapture log;
    // The complaint shows that the atlas had already been unloaded by the clearing.
    TPAtlasManager::UnloadAtlas("SpriteAtlas/HeroAtlas");
    EXPECT_THAT(log.lines, testing::ElementsAre("can not find SpriteAtlas/HeroAtlas to be unload"));
}
