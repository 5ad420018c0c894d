#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Action.h"

// A scene on its way in. It replaces the current one at the start of a later frame, once that is allowed.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    std::string name;
    // An additive scene joins what is there instead of replacing it.
    bool additive = false;
    bool allowActivation = true;
    bool isDone = false;
    // kReady while the scene is held back, 1 when it is active.
    float progress = 0;
    ActionList<> onCompleted;
};

// A scene is the template "Scene/" + its name. Changing the scene destroys every node at the top of the tree that is
// not kept across scenes.
namespace Scenes {

// Changes the scene now. Not for use inside a frame: it frees the old scene.
void Start(std::string_view name);
std::shared_ptr<SceneLoad> Load(std::string name, bool additive = false);

const std::string& CurrentName();
// Hears the name of each scene that has gone, and of each that has come.
ActionList<std::string_view>& OnUnloaded();
ActionList<std::string_view>& OnLoaded();

// Only the frame loop calls this.
void AdvanceLoads();

}  // namespace Scenes
