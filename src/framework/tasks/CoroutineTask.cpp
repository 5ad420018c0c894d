/*
 * Builds and runs pooled chains of steps. Delay and Do append to `streams`, Execute starts Run on
 * the owner, and Run works through the steps until they end or the task is stopped. Both ways out
 * go through End, which returns the task to its pool unless auto-recycling is off. As a returned
 * task may at once serve someone else, Execute and Run hold a lease on it and check that before
 * they touch it again.
 */
#include "framework/tasks/CoroutineTask.h"

#include "framework/pools/PoolHelper.h"
#include "framework/tasks/CoroutineTaskManager.h"

CoroutineTask& CoroutineTask::Delay(WaitSeconds wait) {
    streams.emplace_back(wait);
    return *this;
}

CoroutineTask& CoroutineTask::Delay(Routine routine) {
    streams.emplace_back(std::move(routine));
    return *this;
}

CoroutineTask& CoroutineTask::Do(Action<> action) {
    streams.emplace_back(std::move(action));
    return *this;
}

CoroutineTask& CoroutineTask::SetAutoRecycle(bool value) {
    isAutoRecycle = value;
    return *this;
}

CoroutineTask& CoroutineTask::SetBehaviour(Component* owner) {
    behaviour = owner;
    return *this;
}

Lease<CoroutineTask> CoroutineTask::Execute() {
    const Lease<CoroutineTask> self = this;
    // A task that is running, finished or cancelled is not started again; OnRecycle is what makes
    // it idle.
    if (!self || state != State::Idle) return self;
    if (!behaviour) behaviour = CoroutineTaskExecutor::Instance();
    state = State::Running;
    const RoutineHandle started = behaviour->StartRoutine(Run());
    // StartRoutine already runs the first steps, so the task may be finished, stopped or recycled
    // by now. The handle is stored only while this run still owns the task; otherwise it is
    // stopped here, since a Stop from within those steps could not find it in `coroutine` yet.
    if (self && state == State::Running) {
        coroutine = started;
    } else {
        started.Stop();
    }
    return self;
}

Routine CoroutineTask::Run() {
    // A step may append steps, or stop or recycle the task, which may then be someone else's at once.
    const Lease<CoroutineTask> self = this;
    // The size is read again on each pass, so steps appended by a running step are run too.
    for (size_t i = 0; i < streams.size(); ++i) {
        // The step is moved out because an action may append to `streams` or clear it while it
        // runs, which would destroy the step in place.
        CoroutineTaskStream step = std::move(streams[i]);
        if (const auto* wait = std::get_if<WaitSeconds>(&step)) {
            co_await WaitSeconds{*wait};
        } else if (auto* routine = std::get_if<Routine>(&step)) {
            Routine nested = std::move(*routine);
            co_await nested;
        } else {
            std::get<Action<>>(step)();
        }
        // The lease comes first: once it is lost, `state` may belong to the next user of the
        // object.
        if (!self || state != State::Running) co_return;
    }
    End(State::Finish);
}

void CoroutineTask::Stop() {
    if (state != State::Running) return;
    coroutine.Stop();
    End(State::Cancel);
}

void CoroutineTask::End(State outcome) {
    state = outcome;
    // This comes last, as the object may be someone else's afterwards.
    if (isAutoRecycle) ReturnToPool();
}

// A task that was made without an owner and not yet executed counts as well, because Execute is
// what fills in the executor.
bool CoroutineTask::ShouldRecycle() const {
    return !behaviour || !behaviour->node.IsActive();
}

void CoroutineTask::OnRecycle() {
    SimpleRecycleItem::OnRecycle();
    Release();
    isAutoRecycle = true;
    state = State::Idle;
}

void CoroutineTask::Dispose() {
    // Drops the listeners too, which OnRecycle leaves in place.
    onRecycle.Clear();
    Release();
}

void CoroutineTask::Release() {
    // The member is emptied before the stop, so nothing that the stop sets off can find the old
    // handle in it.
    std::exchange(coroutine, {}).Stop();
    behaviour = nullptr;
    streams.clear();
}

CoroutineTask& CreatCoroutineTask(Component& owner) {
    return TaskHelper::Create().SetBehaviour(&owner);
}

CoroutineTask& Delay(Component& owner, float seconds) {
    return CreatCoroutineTask(owner).Delay(seconds);
}

CoroutineTask& Delay(Component& owner, WaitSeconds wait) {
    return CreatCoroutineTask(owner).Delay(wait);
}

CoroutineTask& Delay(Component& owner, Routine routine) {
    return CreatCoroutineTask(owner).Delay(std::move(routine));
}

CoroutineTask& TaskHelper::Create() {
    // The manager must be listening before the scene of a task's owner goes.
    CoroutineTaskManager::Instance();
    return PoolHelper::PopSimple<CoroutineTask>();
}

void TaskHelper::CheckAndRecycle() {
    CoroutineTaskManager::Instance().CheckAndRecycleTask();
}
