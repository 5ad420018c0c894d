#pragma once

#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/scene/Routine.h"
#include "framework/core/Singleton.h"

// Changes the scene over several frames, and not before a least time has passed, so that a loading screen does not just
// flash by. A call while a scene is loading is ignored.
class SceneHelper : public Singleton<SceneHelper> {
public:
    // These hear the names of the scene that goes and of the one that comes.
    ActionList<std::string_view, std::string_view> beforeSceneChange;
    ActionList<std::string_view, std::string_view> afterSceneChange;

    const std::string& LastSceneName() const { return lastSceneName; }
    static const std::string& CurrentSceneName();

    // `minTime` is in real seconds from this call. `wait` runs between `startAction` and the loading.
    void LoadScene(const std::string& name, float minTime = 0, Action<> startAction = {}, Action<> endAction = {},
                   Routine wait = {});
    // Here the whole change waits until `wait` calls the continuation that it is given.
    void LoadScene(const std::string& name, float minTime, Action<> startAction, Action<> endAction,
                   const Action<Action<>>& wait);

private:
    struct Change {
        std::string name;
        double earliestEnd = 0;
        Action<> startAction;
        Action<> endAction;
    };

    Change Announce(const std::string& name, float minTime, Action<> startAction, Action<> endAction);
    void Switch(const Change& change, Routine wait);
    static Routine Load(Ref<SceneHelper> self, Change change);

    std::string lastSceneName;
    bool isLoading = false;
};
