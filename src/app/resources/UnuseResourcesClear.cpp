#include "app/resources/UnuseResourcesClear.h"

#include <malloc.h>

#include "abilities/effects/HitEffectHelper.h"
#include "app/launch/GameManager.h"
#include "app/resources/TPAtlasManager.h"
#include "app/sound/SoundManager.h"
#include "framework/pools/PoolHelper.h"
#include "framework/tasks/CoroutineTask.h"

namespace {

Routine RunClearingPass(bool isUseGC) {
    static constexpr void (*kSteps[])() = {HitEffectHelper::ClearRecord, TPAtlasManager::UnloadAllAtlas,
                                           SoundManager::UnloadAllAudioClip, TaskHelper::CheckAndRecycle};
    co_await kNextFrame;
    for (const auto step : kSteps) {
        step();
        co_await kNextFrame;
    }
    co_await PoolHelper::AsyncClearAllSimpleItemCache();
    co_await PoolHelper::AsyncClearAllMonoPoolItemCache();
    if (!isUseGC) co_return;

    // What the pools have dropped is freed at the end of this frame.
    co_await kNextFrame;
    malloc_trim(0);
}

}  // namespace

// Screens ask for a pass as they are destroyed, which on quitting may be after the root has gone.
void UnuseResourcesClear::Clear(bool isUseGC) {
    if (GameManager::instance) GameManager::instance->StartRoutine(RunClearingPass(isUseGC));
}
