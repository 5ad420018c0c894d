#pragma once

#include <string>
#include <vector>

#include "engine/animation/Keyframes.h"
#include "engine/core/Action.h"

class Node;

// One named movement of an Animator: tracks that run side by side. Times are shares of the state's length.
//
//     animator.AddState("Open", 0.6f)
//         .Scale(lid, {{0, 0.4f}, {0.5f, 1, Ease::OutBack}})
//         .Alpha(glow, {{0.2f, 0}, {0.4f, 1}, {1, 0}})
//         .Then("Idle");
class AnimationState {
public:
    AnimationState(std::string name, float seconds) : name(std::move(name)), seconds(seconds) {}

    // The anchored position.
    AnimationState& Position(Node& node, Keyframes<Vec2> keys);
    AnimationState& Scale(Node& node, Keyframes<float> keys);
    AnimationState& ScaleXY(Node& node, Keyframes<Vec2> keys);
    AnimationState& Rotation(Node& node, Keyframes<float> keys);
    AnimationState& Alpha(Node& node, Keyframes<float> keys);
    // The colour of the node's graphic.
    AnimationState& Tint(Node& node, Keyframes<Color> keys);
    AnimationState& Active(Node& node, Keyframes<bool> keys);
    // Anything else: `pose` is given the time in every frame.
    AnimationState& Track(Action<float> pose);
    // Runs `event` once in each pass.
    AnimationState& Call(float time, Action<> event);

    // Without one of these the state ends in its last pose.
    AnimationState& Loop();
    AnimationState& Then(std::string stateName);

private:
    friend class Animator;

    struct Event {
        float time;
        Action<> action;
    };

    std::string name;
    float seconds;
    bool loops = false;
    std::string next;
    std::vector<Action<float>> tracks;
    std::vector<Event> events;
};
