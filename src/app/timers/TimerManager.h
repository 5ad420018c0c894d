#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"

// The game's timers: delayed, repeating and counted actions in game time. They stand still while the whole game is
// paused, but not while only the battle is. A keyed timer can be replaced, stopped, paused and inspected; an anonymous
// one runs to its end. In a frame the keyed timers fire first, in key order, and each timer at most once.
namespace TimerManager {

inline constexpr int kEndless = std::numeric_limits<int>::max();

// Timers are recycled: do not keep a pointer to one.
struct Timer {
    std::string key;
    // Still to wait before the first fire. In single precision a wait of a day would end most of an hour late.
    double delay = 0;
    // A change takes effect when the timer is next re-armed.
    float loopInterval = 0;
    // Fires still allowed; 1 or less means one more.
    int loopNum = 1;
    float leftTime = 0;
    bool isRunning = false;
    bool isPause = false;
    // Finished or stopped; the next tick removes it.
    bool isStoped = false;
    // Before the first fire; at every fire; after the last fire, but never after a stop.
    Action<> onStart;
    Action<> action;
    Action<> onComplete;
};

// Replaces the timer that holds the key, without its completion. A timer that is started under the key of the one that
// is firing has that fire counted against it.
void Start(std::string_view key, Action<> action, double delay = 0, float loopInterval = 0, int loopNum = 1,
           Action<> onComplete = {}, Action<> onStart = {});
void Start(Action<> action, double delay = 0, float loopInterval = 0, int loopNum = 1, Action<> onComplete = {},
           Action<> onStart = {});
// As the keyed Start, but the replaced timer's completion runs first.
void StartMulit(std::string_view key, Action<> action, double delay = 0, float loopInterval = 0, int loopNum = 1,
                Action<> onComplete = {}, Action<> onStart = {});

void Stop(std::string_view key);
void StopAll();
void PauseOrResume(std::string_view key, bool isPause);
// Null for an unknown key. A stopped timer is still found until the next tick.
Timer* GetTimer(std::string_view key);
// The keys of the timers that are not stopped; an anonymous timer's is empty.
std::vector<std::string> LiveKeys();

// The tick, by Global::deltaTime. Only the application root calls this.
void OnUpdate();

}  // namespace TimerManager
