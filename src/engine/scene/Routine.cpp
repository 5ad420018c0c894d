/*
 * Drives coroutines from frame to frame. RunningRoutine::Start lists a record and runs the routine
 * to its first wait; there WaitSeconds notes in that record which coroutine is suspended and when
 * it may go on, and ResumeAll goes by those notes. An awaited routine shares the record of the one
 * that awaits it.
 */
#include "engine/scene/Routine.h"

#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace {

struct RoutineList : std::vector<std::unique_ptr<RunningRoutine>> {};

// A wait of a whole number of frames must not cost one more because its length was rounded to a float.
constexpr double kWakeTolerance = 1e-6;

}  // namespace

void WaitSeconds::await_suspend(Routine::Handle waiter) const {
    RunningRoutine& run = *waiter.promise().run;
    run.innermost = waiter;
    run.wakeTime = Time::Now() + seconds - kWakeTolerance;
    // For kNextFrame the wake time has already passed, so this count is what holds the routine
    // until a later frame.
    run.waitingSinceFrame = Time::FrameCount();
}

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await kNextFrame;
}

RoutineHandle::RoutineHandle(RunningRoutine& run) : run(run) {}

bool RoutineHandle::IsRunning() const {
    return run && !run->IsOver();
}

void RoutineHandle::Stop() const {
    if (run) run->stopped = true;
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : owner(owner), ownerEpoch(owner.routineEpoch), routine(std::move(routine)), innermost(this->routine.handle) {
    innermost.promise().run = this;
}

RoutineHandle RunningRoutine::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    // The promise points at the record, so the record has its own allocation and stays put when
    // the list grows.
    auto& run = *Lasting<RoutineList>().emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    run.Resume();
    return RoutineHandle(run);
}

void RunningRoutine::ResumeAll() {
    auto& routines = Lasting<RoutineList>();
    // A resumed routine may start others, which can reallocate the list and has already run them
    // to their first wait: hence an index, and a count taken beforehand.
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& run = *routines[i];
        if (Time::Now() >= run.wakeTime && Time::FrameCount() > run.waitingSinceFrame && !run.IsOver()) run.Resume();
    }
    std::erase_if(routines, [](const auto& run) { return run->IsOver(); });
}

bool RunningRoutine::IsOver() const {
    return stopped || routine.handle.done() || !owner || owner->routineEpoch != ownerEpoch;
}

void RunningRoutine::Resume() {
    innermost.resume();
    // An awaited routine's error is rethrown into its caller by await_resume, so only the
    // outermost one's is looked for here.
    if (routine.handle.done() && routine.handle.promise().error) {
        Faults::Guard("a routine of " + owner->node.Path(), [this] { routine.await_resume(); });
    }
}
