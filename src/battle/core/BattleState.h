#pragma once

#include "app/config/Global.h"
#include "framework/core/StateManager.h"
#include "framework/events/EventManager.h"

// One phase of a battle. `Id` names the phases of the mode whose class is `Battle`.
template <class Id, class Battle, Id id>
class BattleState : public IState<Id, Battle> {
public:
    static constexpr Id kId = id;

    Id GetId() const final { return id; }
    void Exit(Action<> onExit) final {
        StopWork();
        OnExit();
        onExit();
    }
    void DeInit() final {
        StopWork();
        this->manager = nullptr;
    }

protected:
    // Runs in each tick of the battle, from StartTicking until the state is left.
    virtual void OnUpdate() {}
    // The battle goes on to another phase.
    virtual void OnExit() {}
    // Ends all that the state has under way, also when the battle is dismantled.
    virtual void StopWork() { StopTicking(); }

    void StartTicking() {
        isTicking = true;
        EventManager::AddEvent(EventID::ON_BATTLE_UPDATE, this, &BattleState::Tick);
    }
    void StopTicking() {
        if (std::exchange(isTicking, false))
            EventManager::RemoveEvent(EventID::ON_BATTLE_UPDATE, this, &BattleState::Tick);
    }

    Battle& Owner() const { return *this->manager->target; }
    bool IsCurrent() const { return this->manager && this->manager->CurState() == this; }
    void GoTo(Id next) { this->manager->ChangeState(next); }
    // A completion for the screen. It does nothing once the battle has moved on.
    Action<> ThenGoTo(Id next) {
        return {this, [this, next] {
                    if (IsCurrent()) GoTo(next);
                }};
    }

private:
    // A tick that has begun still reaches a state that is left in its course.
    void Tick() {
        if (isTicking) OnUpdate();
    }

    bool isTicking = false;
};

// The second of quiet with which a battle may begin.
template <class Id, class Battle, Id next>
class BattleIdleState : public BattleState<Id, Battle, Id::IDLE> {
public:
    void Enter(const StateData&) override {
        lastSecond = 0;
        this->StartTicking();
    }

private:
    void OnUpdate() override {
        lastSecond += Global::deltaTime;
        if (lastSecond > 1) this->GoTo(next);
    }

    float lastSecond = 0;
};

// Has `battle` run its phases on `machine`.
template <class... States>
void RegisterStates(auto& machine, auto& battle, Action<> stateDidChange) {
    machine.Init(battle);
    machine.stateDidChange = std::move(stateDidChange);
    (machine.RegisterState(States::kId, std::make_unique<States>()), ...);
}
