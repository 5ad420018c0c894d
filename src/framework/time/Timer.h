#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/MonoSingleton.h"
#include "framework/pools/Lease.h"
#include "framework/pools/SimpleRecycleItem.h"

// The game keeps its own timers in TimerManager, which shares nothing with these.
namespace BaseFramework {

// A pooled timer on game time. It must not be used once it is back in its pool.
//
//     Timer::Pop().Delay(0.5f).Loop(3, 1).Do({this, &Lamp::Blink}).Execute();
class Timer final : public SimpleRecycleItem {
public:
    static Timer& Pop();

    static void PauseOrResumeAll(bool isPause);
    // These find a running timer by its key.
    static Timer* GetTimer(const std::string& key);
    static void PauseOrResume(const std::string& key, bool isPause);
    static void Stop(const std::string& key);

    const std::string& Key() const { return settings.key; }
    Timer& SetKey(std::string key);
    Timer& Delay(float firstDelay);
    // 0 counts as 1. A negative count never ends, and fires in every frame whatever the interval.
    Timer& Loop(int loopTimes, float loopInterval);
    Timer& AutoRecycle(bool isAutoRecycle);
    Timer& Do(Action<> loopAction);
    Timer& LoopAction(Action<> loopAction) { return Do(std::move(loopAction)); }
    Timer& StartAction(Action<> startAction);
    Timer& CompletionAction(Action<> completeAction);
    Timer& Init(Action<> loopAction, float delay, float loopInterval, int loopTimes, Action<> completeAction = {},
                Action<> startAction = {});
    Timer& Init(std::string key, Action<> loopAction, float delay, float loopInterval, int loopTimes,
                Action<> completeAction = {}, Action<> startAction = {});

    // Starts the timer, in the place of any other under its key.
    Timer& Execute();
    Timer& PauseOrResume(bool isPause);
    // Without the completion action.
    void Stop();

    void OnRecycle() override;

private:
    friend class TimerExecutor;

    struct Settings {
        std::string key;
        float delay = 0;
        float loopInterval = 0;
        int loopTimes = 0;
        bool isPause = false;
        bool isAutoRecycle = true;
        Action<> onStart;
        Action<> onLoop;
        Action<> onComplete;
    };

    void OnUpdate(float deltaTime);

    Settings settings;
};

// Ticks the running timers once a frame: those without a key in the order they were started, then the others by key.
class TimerExecutor final : public MonoSingleton<TimerExecutor> {
public:
    static constexpr std::string_view kTypeName = "BaseFramework.TimerExecutor";

    void Execute(Timer& timer);
    void Remove(const Timer& timer);
    void PauseOrResumeAll(bool value) { isPause = value; }
    Timer* GetTimer(const std::string& key) const;

    void OnFrame() override;

private:
    bool IsRunning(const Timer& timer) const;

    std::vector<Ref<Timer>> timers;
    std::map<std::string, Ref<Timer>> timersSL;
    bool isPause = false;
};

}  // namespace BaseFramework
