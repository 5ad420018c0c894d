/*
 * Builds up a state as a chain of calls, each storing a track or event that Animator runs later.
 * The typed methods wrap their keyframes in a KeyedTrack, which looks up the value for the time
 * and hands it to a setter. Tracks run in the order they were added, so the later of two that
 * write the same property wins.
 */
#include "engine/animation/AnimationState.h"

#include "engine/draw/Graphic.h"
#include "engine/scene/Node.h"

namespace {

// The setter may be a member function or a lambda, as std::invoke takes both. The node is captured
// by reference and not kept alive by it.
template <class T, class Setter>
Action<float> KeyedTrack(Node& node, Keyframes<T> keys, Setter set) {
    return {&node, [&node, keys = std::move(keys), set](float time) { std::invoke(set, node, keys.At(time)); }};
}

}  // namespace

AnimationState& AnimationState::Position(Node& node, Keyframes<Vec2> keys) {
    return Track(KeyedTrack(node, std::move(keys), &Node::SetAnchoredPosition));
}

AnimationState& AnimationState::Scale(Node& node, Keyframes<float> keys) {
    return Track(KeyedTrack(node, std::move(keys), [](Node& target, float scale) { target.SetScale(scale); }));
}

AnimationState& AnimationState::ScaleXY(Node& node, Keyframes<Vec2> keys) {
    return Track(KeyedTrack(node, std::move(keys), [](Node& target, Vec2 scale) { target.SetScale(scale); }));
}

AnimationState& AnimationState::Rotation(Node& node, Keyframes<float> keys) {
    return Track(KeyedTrack(node, std::move(keys), &Node::SetRotation));
}

AnimationState& AnimationState::Alpha(Node& node, Keyframes<float> keys) {
    return Track(KeyedTrack(node, std::move(keys), [](Node& target, float alpha) { target.alpha = alpha; }));
}

AnimationState& AnimationState::Tint(Node& node, Keyframes<Color> keys) {
    // The node must have a graphic by the time the track runs.
    return Track(KeyedTrack(node, std::move(keys), [](Node& target, Color color) { target.graphic->color = color; }));
}

AnimationState& AnimationState::Active(Node& node, Keyframes<bool> keys) {
    return Track(KeyedTrack(node, std::move(keys), &Node::SetActive));
}

AnimationState& AnimationState::Track(Action<float> pose) {
    tracks.push_back(std::move(pose));
    return *this;
}

AnimationState& AnimationState::Call(float time, Action<> event) {
    events.push_back({time, std::move(event)});
    return *this;
}

AnimationState& AnimationState::Loop() {
    // Not to be combined with Then: a looping state never counts as busy, so Animator would move
    // on after its first frame.
    loops = true;
    return *this;
}

AnimationState& AnimationState::Then(std::string stateName) {
    next = std::move(stateName);
    return *this;
}
