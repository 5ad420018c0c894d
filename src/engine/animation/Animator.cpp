/*
 * Advances the current state by passes, poses its tracks, raises the events that fell due, then
 * moves on to a waiting trigger or the named next state. Tracks and events may switch the state
 * while they run. Pose and RaiseEvents therefore compare the entry count before each call and skip
 * what is left of the old state.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include "engine/core/Faults.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

AnimationState& Animator::AddState(std::string name, float seconds) {
    // A list keeps its elements in place, so `current`, the waiting triggers and the returned
    // reference stay valid as states are added.
    AnimationState& state = states.emplace_back(std::move(name), seconds);
    if (!current) current = &state;
    return state;
}

void Animator::Play(std::string_view stateName) {
    if (const AnimationState* state = Find(stateName)) {
        triggered.clear();
        Enter(state);
    }
}

void Animator::SetTrigger(std::string_view stateName) {
    const AnimationState* state = Find(stateName);
    if (!state || std::ranges::count(triggered, state) > 0) return;
    if (IsBusy() || !triggered.empty()) {
        triggered.push_back(state);
    } else {
        Enter(state);
    }
}

void Animator::OnFrame() {
    if (!current) return;
    const double before = passes;
    const uint32_t entry = entries;
    // At speed 1, a frame of 0.03 seconds in a state of 0.6 adds 0.05. A state without length is
    // over in one frame.
    passes += current->seconds > 0 ? Time::Delta() * speed / current->seconds : 1;
    // A state that has ended lets go of its nodes.
    if (current->loops || before < 1) {
        Pose();
        RaiseEvents(before, entry);
    }
    if (entry == entries && !IsBusy()) MoveOn();
}

void Animator::OnDeactivated() {
    // Still active means that only the component was disabled, which freezes the state instead of
    // rewinding it.
    if (node.IsActive() || states.empty()) return;
    triggered.clear();
    Enter(&states.front());
}

const AnimationState* Animator::Find(std::string_view stateName) const {
    const auto state = std::ranges::find(states, stateName, &AnimationState::name);
    if (state != states.end()) return &*state;
    Faults::Report(fmt::format("{} has no animation state \"{}\"", node.Path(), stateName));
    return nullptr;
}

void Animator::Enter(const AnimationState* state) {
    current = state;
    passes = 0;
    ++entries;
    if (IsRunning()) Pose();
}

void Animator::Pose() const {
    if (!current) return;
    const auto time = static_cast<float>(current->loops ? std::fmod(passes, 1) : std::min(passes, 1.0));
    const uint32_t entry = entries;
    for (const auto& track : current->tracks) {
        if (entry == entries) track.RunInPlace(time);
    }
}

void Animator::RaiseEvents(double since, uint32_t entry) const {
    for (const auto& [time, action] : current->events) {
        // The first repeat not before `since`: an event at 0.25 with `since` at 1.2 is due at
        // 1.25. Due times equal to `passes` wait for the next frame, except at the end of a state
        // that does not loop, where an event at 1 would otherwise be lost.
        const double due = current->loops ? time + std::ceil(since - time) : time;
        const bool ended = !current->loops && passes >= 1;
        if (entry == entries && since <= due && (due < passes || ended)) action();
    }
}

void Animator::MoveOn() {
    if (!triggered.empty()) {
        const AnimationState* state = triggered.front();
        triggered.erase(triggered.begin());
        Enter(state);
    } else if (!current->next.empty()) {
        Enter(Find(current->next));
    }
}
