#include "framework/time/Timer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "framework/pools/PoolHelper.h"

namespace BaseFramework {

Timer& Timer::Pop() {
    return PoolHelper::PopSimple<Timer>();
}

void Timer::PauseOrResumeAll(bool isPause) {
    TimerExecutor::Instance().PauseOrResumeAll(isPause);
}

Timer* Timer::GetTimer(const std::string& key) {
    return TimerExecutor::Instance().GetTimer(key);
}

void Timer::PauseOrResume(const std::string& key, bool isPause) {
    if (Timer* timer = GetTimer(key)) timer->PauseOrResume(isPause);
}

void Timer::Stop(const std::string& key) {
    if (Timer* timer = GetTimer(key)) timer->Stop();
}

Timer& Timer::SetKey(std::string key) {
    settings.key = std::move(key);
    return *this;
}

Timer& Timer::Delay(float firstDelay) {
    settings.delay = firstDelay;
    return *this;
}

Timer& Timer::Loop(int loopTimes, float loopInterval) {
    settings.loopTimes = loopTimes;
    settings.loopInterval = loopInterval;
    return *this;
}

Timer& Timer::AutoRecycle(bool isAutoRecycle) {
    settings.isAutoRecycle = isAutoRecycle;
    return *this;
}

Timer& Timer::Do(Action<> loopAction) {
    settings.onLoop = std::move(loopAction);
    return *this;
}

Timer& Timer::StartAction(Action<> startAction) {
    settings.onStart = std::move(startAction);
    return *this;
}

Timer& Timer::CompletionAction(Action<> completeAction) {
    settings.onComplete = std::move(completeAction);
    return *this;
}

Timer& Timer::Init(Action<> loopAction, float delay, float loopInterval, int loopTimes, Action<> completeAction,
                   Action<> startAction) {
    return Init("", std::move(loopAction), delay, loopInterval, loopTimes, std::move(completeAction),
                std::move(startAction));
}

Timer& Timer::Init(std::string key, Action<> loopAction, float delay, float loopInterval, int loopTimes,
                   Action<> completeAction, Action<> startAction) {
    SetKey(std::move(key)).Do(std::move(loopAction)).Delay(delay).Loop(loopTimes, loopInterval);
    return CompletionAction(std::move(completeAction)).StartAction(std::move(startAction));
}

Timer& Timer::Execute() {
    TimerExecutor::Instance().Execute(*this);
    return *this;
}

Timer& Timer::PauseOrResume(bool isPause) {
    settings.isPause = isPause;
    return *this;
}

void Timer::Stop() {
    if (!isRecycled) ReturnToPool();
}

void Timer::OnRecycle() {
    TimerExecutor::Instance().Remove(*this);
    settings = {};
    SimpleRecycleItem::OnRecycle();
}

void Timer::OnUpdate(float deltaTime) {
    if (settings.isPause) return;
    if (settings.delay > 0) settings.delay -= deltaTime;
    if (settings.delay > 0) return;

    // Each action may stop this timer, and even be handed it anew.
    const Lease<Timer> thisLife = this;
    std::exchange(settings.onStart, {})();
    if (thisLife) settings.onLoop();
    if (!thisLife || settings.loopTimes < 0) return;
    if (settings.loopTimes > 1) {
        --settings.loopTimes;
        settings.delay = settings.loopInterval;
        return;
    }
    settings.onComplete();
    if (!thisLife) return;
    TimerExecutor::Instance().Remove(*this);
    if (settings.isAutoRecycle) ReturnToPool();
}

void TimerExecutor::Execute(Timer& timer) {
    if (timer.Key().empty()) {
        timers.emplace_back(timer);
        return;
    }
    if (Timer* former = GetTimer(timer.Key()); former && former != &timer) former->Stop();
    timersSL[timer.Key()] = timer;
}

void TimerExecutor::Remove(const Timer& timer) {
    std::erase(timers, &timer);
    std::erase_if(timersSL, [&timer](const auto& entry) { return entry.second == &timer; });
}

Timer* TimerExecutor::GetTimer(const std::string& key) const {
    const auto entry = timersSL.find(key);
    return entry == timersSL.end() ? nullptr : entry->second.Get();
}

bool TimerExecutor::IsRunning(const Timer& timer) const {
    return GetTimer(timer.Key()) == &timer || std::find(timers.begin(), timers.end(), &timer) != timers.end();
}

void TimerExecutor::OnFrame() {
    if (isPause) return;
    std::vector<Lease<Timer>> pass;
    pass.reserve(timers.size());
    for (Timer* timer : timers) pass.emplace_back(timer);
    for (const auto& [key, timer] : timersSL) pass.emplace_back(timer.Get());
    for (Timer* timer : pass) {
        if (timer && IsRunning(*timer)) timer->OnUpdate(Time::Delta());
    }
}

}  // namespace BaseFramework
