#pragma once

#include <list>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/scene/Component.h"

// Plays the movements that a template has laid down: a chest that shakes, a card that turns over. It runs on game time,
// and pausing the tweens does not stop it. It begins with its first state, and goes back to that when its node is
// deactivated; disabling it only freezes it.
class Animator : public Component {
public:
    float speed = 1;

    AnimationState& AddState(std::string name, float seconds);

    // Starts the state from its beginning and forgets waiting triggers. An unknown name is a fault.
    void Play(std::string_view stateName);
    // Asks for the state politely: it cuts into a loop, but waits for any other state to end.
    void SetTrigger(std::string_view stateName);

    std::string_view StateName() const { return current ? std::string_view(current->name) : std::string_view(); }
    // Passes through the present state so far: 2.25 is a quarter into the third.
    float NormalizedTime() const { return static_cast<float>(passes); }

    void OnActivated() override { Pose(); }
    void OnFrame() override;
    void OnDeactivated() override;

private:
    const AnimationState* Find(std::string_view stateName) const;
    bool IsBusy() const { return current && !current->loops && passes < 1; }
    void Enter(const AnimationState* state);
    void Pose() const;
    void RaiseEvents(double since, uint32_t entry) const;
    void MoveOn();

    std::list<AnimationState> states;
    const AnimationState* current = nullptr;
    std::vector<const AnimationState*> triggered;
    double passes = 0;
    // Counts the states entered, so that a frame can tell when a track or an event has changed the state.
    uint32_t entries = 0;
};
