/*
 * Runs timers from a pool that is kept for good. Start takes a Timer from the pool and files it by
 * key, or in a plain list when it has no key; OnUpdate ticks the keyed ones and then the others.
 * Stopping only marks a timer, and the next pass that reaches it empties it and returns it to the
 * pool.
 */
#include "app/timers/TimerManager.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "app/config/Global.h"
#include "engine/core/Lasting.h"

namespace {

using TimerManager::Timer;

struct TimerState {
    // A deque, because growing at the end leaves its elements in place, and the other containers
    // hold pointers to them.
    std::deque<Timer> storage;
    std::map<std::string, Timer*, std::less<>> timerDic;
    std::vector<Timer*> timerList;
    // A stack, so that a replaced key gets its own timer back.
    std::vector<Timer*> cache;
    // The timers of the running pass; actions start and replace timers meanwhile.
    std::vector<Timer*> pass;
};

Timer& TakeTimer(Timer values) {
    auto& state = Lasting<TimerState>();
    if (state.cache.empty()) return state.storage.emplace_back(std::move(values));
    Timer& timer = *state.cache.back();
    state.cache.pop_back();
    return timer = std::move(values);
}

void PushTimerToCache(Timer& timer) {
    auto& state = Lasting<TimerState>();
    if (timer.key.empty()) {
        // The key tells which container holds the timer, so it must be read before the reset below
        // clears it.
        std::erase(state.timerList, &timer);
    } else {
        state.timerDic.erase(timer.key);
    }
    // A pooled timer stays marked as stopped, so that LiveKeys, which walks the whole storage,
    // passes over it.
    timer = {.isStoped = true};
    state.cache.push_back(&timer);
}

void Tick(Timer& timer, float deltaTime) {
    if (timer.isPause) return;
    if (timer.delay > 0) timer.delay -= deltaTime;
    if (timer.delay > 0) return;
    // The first fire takes over what the delay overran. With a delay of 1 and frames of 0.3, the
    // fourth tick leaves about -0.2; a counted timer with an interval of 0.5 then waits 0.3 for
    // its second fire.
    timer.leftTime = timer.isRunning ? timer.leftTime - deltaTime : static_cast<float>(timer.delay);
    timer.isRunning = true;
    if (timer.leftTime > 0) return;

    // Emptied before it is called, so it runs only at the first fire.
    if (timer.onStart) std::exchange(timer.onStart, {})();
    timer.action();

    // An endless timer drops what the frame overran; a counted one carries it, and so keeps its average rate.
    if (timer.loopNum == TimerManager::kEndless) {
        timer.leftTime = timer.loopInterval;
        timer.isStoped |= !timer.action;
    } else if (timer.loopNum > 1) {
        --timer.loopNum;
        // With an interval shorter than a frame the timer still fires once per tick, and leftTime
        // sinks further below 0 until the fires run out.
        timer.leftTime += timer.loopInterval;
    } else {
        timer.loopNum = 0;
        timer.isStoped = true;
        timer.onComplete();
    }
}

void TickPass(const std::vector<Timer*>& pass) {
    for (Timer* timer : pass) {
        // Tested before Tick looks at the pause, so a paused timer can still be stopped and
        // removed.
        if (timer->isStoped) {
            PushTimerToCache(*timer);
        } else {
            Tick(*timer, Global::deltaTime);
        }
    }
}

}  // namespace

void TimerManager::Start(std::string_view key, Action<> action, double delay, float loopInterval, int loopNum,
                         Action<> onComplete, Action<> onStart) {
    // An empty key marks an anonymous timer, and PushTimerToCache would then look for this one in
    // the wrong container.
    if (key.empty()) throw std::invalid_argument("key");
    // The new values, with their own copy of the key, are complete before the held timer is reset,
    // so `key` may be a view of that timer's own key.
    Timer values{.key = std::string(key),
                 .delay = delay,
                 .loopInterval = loopInterval,
                 .loopNum = loopNum,
                 .onStart = std::move(onStart),
                 .action = std::move(action),
                 .onComplete = std::move(onComplete)};
    if (Timer* held = GetTimer(key)) PushTimerToCache(*held);
    Timer& timer = TakeTimer(std::move(values));
    Lasting<TimerState>().timerDic[timer.key] = &timer;
}

void TimerManager::Start(Action<> action, double delay, float loopInterval, int loopNum, Action<> onComplete,
                         Action<> onStart) {
    Timer& timer = TakeTimer({.delay = delay,
                              .loopInterval = loopInterval,
                              .loopNum = loopNum,
                              .onStart = std::move(onStart),
                              .action = std::move(action),
                              .onComplete = std::move(onComplete)});
    Lasting<TimerState>().timerList.push_back(&timer);
}

void TimerManager::StartMulit(std::string_view key, Action<> action, double delay, float loopInterval, int loopNum,
                              Action<> onComplete, Action<> onStart) {
    // The old timer still holds the key while its completion runs. If the completion starts a
    // timer under the same key, the Start below replaces that one too.
    if (const Timer* held = GetTimer(key)) held->onComplete();
    Start(key, std::move(action), delay, loopInterval, loopNum, std::move(onComplete), std::move(onStart));
}

void TimerManager::Stop(std::string_view key) {
    if (Timer* timer = GetTimer(key)) timer->isStoped = true;
}

void TimerManager::StopAll() {
    for (Timer& timer : Lasting<TimerState>().storage) timer.isStoped = true;
}

void TimerManager::PauseOrResume(std::string_view key, bool isPause) {
    if (Timer* timer = GetTimer(key)) timer->isPause = isPause;
}

Timer* TimerManager::GetTimer(std::string_view key) {
    const auto& timerDic = Lasting<TimerState>().timerDic;
    const auto entry = timerDic.find(key);
    return entry == timerDic.end() ? nullptr : entry->second;
}

std::vector<std::string> TimerManager::LiveKeys() {
    std::vector<std::string> keys;
    for (const Timer& timer : Lasting<TimerState>().storage) {
        if (!timer.isStoped) keys.push_back(timer.key);
    }
    return keys;
}

void TimerManager::OnUpdate() {
    auto& state = Lasting<TimerState>();
    state.pass.clear();
    for (const auto& [key, timer] : state.timerDic) state.pass.push_back(timer);
    TickPass(state.pass);
    // Copied only after the keyed pass, so an anonymous timer that a keyed action starts is ticked
    // in this same frame. One started during the anonymous pass waits for the next.
    state.pass = state.timerList;
    TickPass(state.pass);
}
