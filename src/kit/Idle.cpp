#include "kit/Idle.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace kit {

namespace {

// From 0 up to 1 and back, without a jolt at either end.
float Swing(float phase) {
    return (1 - std::cos(phase * 2 * std::numbers::pi_v<float>)) / 2;
}

}  // namespace

void Idle::OnFrame() {
    elapsed = std::fmod(elapsed + Time::Delta(), period);
    Pose(elapsed / period);
}

void Idle::OnDeactivated() {
    elapsed = 0;
    Pose(0);
}

void Pulse::Pose(float phase) {
    if (!moved) restScale = node.Scale();
    moved = phase != 0;
    node.SetScale(restScale * (1 + growth * Swing(phase)));
}

void Bob::Pose(float phase) {
    // Only the change is applied, so that others may go on moving the node.
    const Vec2 before = std::exchange(offset, reach * Swing(phase));
    node.SetAnchoredPosition(node.AnchoredPosition() + offset - before);
}

void Spin::Pose(float phase) {
    node.SetRotation(turn * phase);
}

}  // namespace kit
