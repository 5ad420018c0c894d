#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

class Component;
class RunningRoutine;

// Work that is spread over frames, written as a coroutine and started with Component::StartRoutine:
//
//     Routine Banner::Show() {
//         co_await WaitSeconds{0.5f};
//         co_await SlideIn();  // another routine, to its end
//     }
//
// A routine outlives the call that starts it: pass its parameters by value, and do not write it as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        RunningRoutine* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle); }

    bool await_ready() const { return !handle || handle.done(); }
    Handle await_suspend(Handle caller) {
        handle.promise().run = caller.promise().run;
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

private:
    friend class RunningRoutine;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

// Waits for that much game time, and at least until the next frame.
struct WaitSeconds {
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const {}
};

inline constexpr WaitSeconds kNextFrame{0};

// Asks `condition` now and then once a frame, until it holds.
Routine WaitUntil(std::function<bool()> condition);

// A started routine. The handle goes empty when the routine has ended; stopping it then does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& run);

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> run;
};

// The engine's record of a started routine: who owns it, and where and until when it waits.
class RunningRoutine : public Object {
public:
    RunningRoutine(Component& owner, Routine routine);

    static RoutineHandle Start(Component& owner, Routine routine);
    // Once a frame: resumes the routines whose wait is over, in the order they were started.
    static void ResumeAll();

private:
    friend struct WaitSeconds;
    friend class RoutineHandle;

    bool IsOver() const;
    void Resume();

    Ref<Component> owner;
    uint32_t ownerEpoch;
    Routine routine;
    Routine::Handle innermost;
    double wakeTime = 0;
    int64_t waitingSinceFrame = 0;
    bool stopped = false;
};
