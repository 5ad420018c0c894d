/*
 * Sweeps the tasks in use and returns those whose owner is gone or inactive to their pool. OnInit
 * hooks the sweep to scene unloading, and it can also be called directly.
 */
#include "framework/tasks/CoroutineTaskManager.h"

#include <fmt/core.h>

#include "engine/core/Console.h"
#include "engine/scene/Scenes.h"
#include "framework/pools/PoolHelper.h"
#include "framework/tasks/CoroutineTask.h"

void CoroutineTaskManager::OnInit() {
    Scenes::OnUnloaded().Add({this, &CoroutineTaskManager::OnSceneUnloaded});
}

void CoroutineTaskManager::OnSceneUnloaded(std::string_view) {
    CheckAndRecycleTask();
}

void CoroutineTaskManager::CheckAndRecycleTask() {
    const auto tasks = PoolHelper::GetShowingItemsSimple<CoroutineTask>();
    for (size_t i = tasks.size(); i-- > 0;) {
        // The try block sits inside the loop, so one task that throws does not keep the others
        // from being collected.
        try {
            // The list was taken before the loop, so a task in it may have been recycled since; it
            // must not be returned twice.
            if (tasks[i]->ShouldRecycle() && !tasks[i]->isRecycled) tasks[i]->ReturnToPool();
        } catch (const std::exception& error) {
            Console::Error(error.what());
            Console::Error(fmt::format("{0}, {1}", i, tasks.size()));
        }
    }
}
