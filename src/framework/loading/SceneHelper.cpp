/*
 * Switches scenes in two steps. Announce notes the scene being left and the earliest end time;
 * Switch then tells the listeners and queues startAction, the optional wait, Load and endAction,
 * in that order. Load holds the new scene back until it is ready and the time is up. lastSceneName
 * serves both events, and isLoading turns away calls made while Load runs.
 */
#include "framework/loading/SceneHelper.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/core/Log.h"
#include "framework/tasks/CoroutineTask.h"

namespace {

constexpr std::string_view kSceneTag = "SceneHelper";

}  // namespace

const std::string& SceneHelper::CurrentSceneName() {
    return Scenes::CurrentName();
}

void SceneHelper::LoadScene(const std::string& name, float minTime, Action<> startAction, Action<> endAction,
                            Routine wait) {
    if (!isLoading) Switch(Announce(name, minTime, std::move(startAction), std::move(endAction)), std::move(wait));
}

void SceneHelper::LoadScene(const std::string& name, float minTime, Action<> startAction, Action<> endAction,
                            const Action<Action<>>& wait) {
    if (isLoading) return;
    const Change change = Announce(name, minTime, std::move(startAction), std::move(endAction));
    // Without a callback nobody would call the continuation, so the change goes ahead at once.
    if (!wait) return Switch(change, {});
    // The clock started in Announce, so time spent in `wait` counts towards `minTime`.
    wait({this, [this, change] { Switch(change, {}); }});
}

SceneHelper::Change SceneHelper::Announce(const std::string& name, float minTime, Action<> startAction,
                                          Action<> endAction) {
    lastSceneName = CurrentSceneName();
    const double startTime = Time::Real();
    Log::I(kSceneTag, "switch to {0} start time:{1}", name, startTime);
    return {name, startTime + minTime, std::move(startAction), std::move(endAction)};
}

void SceneHelper::Switch(const Change& change, Routine wait) {
    beforeSceneChange(lastSceneName, change.name);
    CoroutineTask& task = TaskHelper::Create().Do(change.startAction);
    if (wait) task.Delay(std::move(wait));
    task.Delay(Load(this, change)).Do(change.endAction).Execute();
}

// The helper may be disposed of before this begins, or while it waits; the scene changes all the same.
Routine SceneHelper::Load(Ref<SceneHelper> self, Change change) {
    if (self) self->isLoading = true;
    const std::shared_ptr<SceneLoad> load = Scenes::Load(change.name);
    // Holding activation back lets the loop wait for both conditions. With `minTime` 2, a call at
    // 10.0 and a scene ready at 11.3, activation comes on the first frame at or after 12.0.
    load->allowActivation = false;
    while (load->progress < SceneLoad::kReady || Time::Real() < change.earliestEnd) co_await kNextFrame;

    load->allowActivation = true;
    Log::I(kSceneTag, "switch to {0} end time:{1}", change.name, Time::Real());
    if (!self) co_return;
    self->isLoading = false;
    self->afterSceneChange(self->lastSceneName, change.name);
}
