/*
 * Replaces the scene or adds to it. Load only queues a SceneLoad; AdvanceLoads builds those that
 * are allowed, through Start or, for an additive one, through BuildScene alone, which leaves the
 * current name as it was. The name, the queue and the listeners live in one SceneState.
 */
#include "engine/scene/Scenes.h"

#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"
#include "engine/scene/Templates.h"

namespace {

struct SceneState {
    std::string current;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    ActionList<std::string_view> onUnloaded;
    ActionList<std::string_view> onLoaded;
};

void BuildScene(std::string_view name) {
    Templates::Instantiate("Scene/" + std::string(name));
    Scenes::OnLoaded()(name);
}

}  // namespace

void Scenes::Start(std::string_view name) {
    auto& state = Lasting<SceneState>();
    if (!state.current.empty()) {
        for (Node* node : Node::Stage().Children()) {
            if (!node->IsKeptAcrossScenes()) node->Destroy();
        }
        Node::DestroyDoomed();
        FreeDropped();
        // Listeners run after the old nodes are destroyed, while CurrentName still gives the old
        // scene.
        state.onUnloaded(state.current);
    }
    state.current = name;
    BuildScene(name);
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, bool additive) {
    return Lasting<SceneState>().loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name), additive}));
}

const std::string& Scenes::CurrentName() {
    return Lasting<SceneState>().current;
}

ActionList<std::string_view>& Scenes::OnUnloaded() {
    return Lasting<SceneState>().onUnloaded;
}

ActionList<std::string_view>& Scenes::OnLoaded() {
    return Lasting<SceneState>().onLoaded;
}

void Scenes::AdvanceLoads() {
    auto& loads = Lasting<SceneState>().loads;
    // A scene being built may queue further loads; the count taken beforehand leaves them for the
    // next call.
    for (size_t i = 0, count = loads.size(); i < count; ++i) {
        SceneLoad& load = *loads[i];
        // Set before the build, so once Guard returns the erase below drops the load, whether or
        // not the build got through.
        load.isDone = load.allowActivation;
        load.progress = load.isDone ? 1 : SceneLoad::kReady;
        if (!load.isDone) continue;
        Faults::Guard("loading a scene", [&load] {
            load.additive ? BuildScene(load.name) : Start(load.name);
            load.onCompleted();
        });
    }
    std::erase_if(loads, [](const auto& load) { return load->isDone; });
}
