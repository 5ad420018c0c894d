#pragma once

#include "app/config/Global.h"
#include "app/timers/TimerManager.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

// Ticks the game's timers where there is no application root to do it.
struct TimerDriver : Component {
    static void Start() { Node::Stage().AddChild("Timers").Add<TimerDriver>(); }

    void OnFrame() override {
        Global::deltaTime = Time::Delta();
        TimerManager::OnUpdate();
    }
};
