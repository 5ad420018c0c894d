#pragma once

#include <string>
#include <string_view>

#include "abilities/skills/SkillBase.h"

// A timer that belongs to one die. Its key is its name and the die's id.
class SkillTimer {
public:
    explicit SkillTimer(std::string_view name) : name(name) {}

    // Replaces the timer if it runs.
    void Start(const DiceGo& die, Action<> action, float delay, float interval, int loopNum);
    // Starts the timer without an end; if it runs already, only the interval changes, from its next wait on.
    void Repeat(const DiceGo& die, Action<> action, float delay, float interval);
    // Paused or not.
    bool IsRunning() const;
    void SetPaused(bool isPaused) const;
    void Stop();

private:
    std::string_view name;
    std::string key;
};

// A skill that acts on a timer, which stands still while the die is silenced or the battle is paused.
class TimedSkill : public SkillBase {
public:
    void Init(DiceGo& die) override;
    void RunOnSilent() final { PauseOrResumeTimer(); }

protected:
    explicit TimedSkill(std::string_view className) : timer(className) {}

    void DeInit() override;

    // Both wait `seconds` before each run of the action. If the timer runs already, Every gives it the new interval
    // from its next wait on, and StartIfIdle leaves it alone.
    void Every(float seconds, Action<> action);
    void StartIfIdle(float seconds, Action<> action, int loopNum);
    void StopTimers() { timer.Stop(); }

private:
    void PauseOrResumeTimer();

    SkillTimer timer;
};
