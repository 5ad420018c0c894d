#pragma once

#include <string_view>

#include "framework/core/MonoSingleton.h"

// The lasting owner of the deferred tasks that were started without one.
class CoroutineTaskExecutor : public MonoSingleton<CoroutineTaskExecutor> {
public:
    static constexpr std::string_view kTypeName = "BaseFramework.CoroutineTaskExecutor";
};

// Collects the deferred tasks whose owner is gone or inactive: after every scene change, and in a clearing pass.
class CoroutineTaskManager : public Singleton<CoroutineTaskManager> {
public:
    void OnInit() override;
    void CheckAndRecycleTask();

private:
    void OnSceneUnloaded(std::string_view scene);
};
