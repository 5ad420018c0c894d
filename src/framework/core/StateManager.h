#pragma once

#include <algorithm>
#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"

template <class T, class O>
class StateManager;

// Loosely typed values for the state that is entered.
using StateData = std::vector<std::any>;

// One state of a StateManager. T is the enumeration that names the states, O the machine's owner.
template <class T, class O>
class IState : public Object {
public:
    // Set when the state is registered.
    Ref<StateManager<T, O>> manager;

    virtual T GetId() const = 0;
    virtual void Enter(const StateData& data) = 0;
    // Stops the state's work and then calls `onExit` exactly once, now or later.
    virtual void Exit(Action<> onExit) = 0;
    virtual void DeInit() = 0;
};

// The small state machine on which a battle runs its phases. A change is a hand-over: the next state is entered when
// the current one reports that it has exited. The machine has no per-frame work of its own.
template <class T, class O>
class StateManager : public Object {
public:
    using State = IState<T, O>;

    Ref<O> target;
    // Runs on every entry, when the new state is current but has not been entered yet.
    Action<> stateDidChange;

    virtual void Init(O& owner) { target = owner; }

    // The states stay usable until the end of the frame, because one of them is usually running.
    virtual void DeInit() {
        target = nullptr;
        for (auto& [key, state] : stateDic) state->DeInit();
        for (auto& [key, state] : stateDic) DropAtFrameEnd(std::move(state));
        stateDic.clear();
    }

    void RegisterState(T key, std::unique_ptr<State> state) {
        state->manager = this;
        const auto entry = std::ranges::find(stateDic, key, &Entry::first);
        if (entry == stateDic.end()) {
            stateDic.emplace_back(key, std::move(state));
        } else {
            DropAtFrameEnd(std::exchange(entry->second, std::move(state)));
        }
    }

    State* GetState(T key) const {
        const auto entry = std::ranges::find(stateDic, key, &Entry::first);
        return entry == stateDic.end() ? nullptr : entry->second.get();
    }

    State* CurState() const { return curState; }

    void ChangeState(T key, const StateData& data = {}) {
        State* next = GetState(key);
        if (!next) throw NullReferenceError("no state is registered under this key");
        if (!curState) return Enter(*next, data);
        if (next->GetId() == curState->GetId()) return;
        // The state asked for is the one entered, even if another takes its key while the current one exits. A
        // machine that has been torn down meanwhile enters nothing.
        const auto enterNext = [this, asked = Ref<State>(*next), data] {
            if (asked && target) Enter(*asked, data);
        };
        curState->Exit({this, enterNext});
    }

private:
    using Entry = std::pair<T, std::unique_ptr<State>>;

    void Enter(State& state, const StateData& data) {
        curState = state;
        stateDidChange();
        curState->Enter(data);
    }

    std::vector<Entry> stateDic;
    Ref<State> curState;
};
