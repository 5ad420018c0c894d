#pragma once

#include <variant>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/pools/Lease.h"
#include "framework/pools/SimpleRecycleItem.h"

// Work for later, as a pooled chain of waits and actions that a component runs over the following frames:
//
//     Delay(*this, 0.5f).Do({this, &Banner::Hide}).Execute();
//
// Actions that follow one another run in one frame. The task returns to its pool when it is done. If its owner is
// deactivated it simply stops, and CoroutineTaskManager collects it later.
class CoroutineTask : public SimpleRecycleItem {
public:
    enum class State { Idle, Running, Cancel, Finish };

    // Waits that much game time, or one frame when it is not above 0.
    CoroutineTask& Delay(float seconds) { return Delay(WaitSeconds{seconds}); }
    CoroutineTask& Delay(WaitSeconds wait);
    // Runs the routine to its end.
    CoroutineTask& Delay(Routine routine);
    CoroutineTask& Do(Action<> action);

    // Without auto-recycling, a task that has finished or was stopped waits for its holder's ReturnToPool.
    CoroutineTask& SetAutoRecycle(bool value);
    // A task without an owner runs on the CoroutineTaskExecutor.
    CoroutineTask& SetBehaviour(Component* owner);
    Component* GetBehaviour() const { return behaviour; }
    RoutineHandle GetCoroutine() const { return coroutine; }
    State GetState() const { return state; }

    // Starts an idle task and runs it up to its first wait. The lease is for a caller who may want to stop it.
    Lease<CoroutineTask> Execute();
    void Stop();
    // The owner is gone or inactive.
    bool ShouldRecycle() const;

    void OnRecycle() override;
    void Dispose() override;

private:
    using CoroutineTaskStream = std::variant<WaitSeconds, Routine, Action<>>;

    Routine Run();
    void End(State outcome);
    void Release();

    Ref<Component> behaviour;
    RoutineHandle coroutine;
    std::vector<CoroutineTaskStream> streams;
    State state = State::Idle;
    bool isAutoRecycle = true;
};

// A task of `owner`: without steps, or with a first wait.
CoroutineTask& CreatCoroutineTask(Component& owner);
CoroutineTask& Delay(Component& owner, float seconds);
CoroutineTask& Delay(Component& owner, WaitSeconds wait);
CoroutineTask& Delay(Component& owner, Routine routine);

namespace TaskHelper {

// A task without an owner, which survives scene changes.
CoroutineTask& Create();
void CheckAndRecycle();

}  // namespace TaskHelper
