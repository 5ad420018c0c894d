/*
 * Runs a skill's repeated action on a timer that belongs to its die. TimedSkill listens for battle
 * pauses from Init to DeInit and holds the timer while the battle is paused or the die is
 * silenced.
 */
#include "abilities/skills/TimedSkill.h"

#include <fmt/format.h>

#include "app/timers/TimerManager.h"
#include "battle/board/DiceGo.h"
#include "battle/core/BattleModule.h"
#include "framework/events/EventManager.h"

void SkillTimer::Start(const DiceGo& die, Action<> action, float delay, float interval, int loopNum) {
    // The die's id keeps two dice with the same skill on separate timers.
    key = fmt::format("{}_{}", name, die.InstanceId());
    TimerManager::Start(key, std::move(action), delay, interval, loopNum);
}

void SkillTimer::Repeat(const DiceGo& die, Action<> action, float delay, float interval) {
    if (IsRunning()) {
        // Only the interval changes. The running timer keeps its first action, and the new one is
        // dropped.
        TimerManager::GetTimer(key)->loopInterval = interval;
    } else {
        Start(die, std::move(action), delay, interval, TimerManager::kEndless);
    }
}

bool SkillTimer::IsRunning() const {
    // A stopped timer keeps its key until the next tick, and by then its die may have begun a new life.
    const TimerManager::Timer* timer = TimerManager::GetTimer(key);
    return timer && !timer->isStoped;
}

void SkillTimer::SetPaused(bool isPaused) const {
    TimerManager::PauseOrResume(key, isPaused);
}

void SkillTimer::Stop() {
    TimerManager::Stop(key);
    key.clear();
}

void TimedSkill::Init(DiceGo& die) {
    SkillBase::Init(die);
    EventManager::AddEvent(EventID::BATTLE_PAUSE_CHANGE, this, &TimedSkill::PauseOrResumeTimer);
}

void TimedSkill::DeInit() {
    // Undoes the registration in Init, so that a pooled skill no longer hears the event.
    EventManager::RemoveEvent(EventID::BATTLE_PAUSE_CHANGE, this, &TimedSkill::PauseOrResumeTimer);
    StopTimers();
}

void TimedSkill::Every(float seconds, Action<> action) {
    timer.Repeat(*diceGo, std::move(action), seconds, seconds);
    // A timer may be started during a pause, and no event would come to hold it, so the state is
    // applied at once.
    PauseOrResumeTimer();
}

void TimedSkill::StartIfIdle(float seconds, Action<> action, int loopNum) {
    if (timer.IsRunning()) return;
    // The delay equals the interval, so the first run comes after one full wait.
    timer.Start(*diceGo, std::move(action), seconds, seconds, loopNum);
    PauseOrResumeTimer();
}

void TimedSkill::PauseOrResumeTimer() {
    // An earlier listener of the same event may have cleared the board.
    if (diceGo) timer.SetPaused(diceGo->isSlient || BattleModule::IsPaused());
}
