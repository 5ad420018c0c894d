#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Small endless movements that keep a screen alive: node.Add<kit::Pulse>(). Each starts from where its node rests and
// puts it back there when it is disabled. A button scales its own node, so pulse a node around it or on it instead.
namespace kit {

class Idle : public Component {
public:
    void OnFrame() override;
    void OnDeactivated() override;

protected:
    explicit Idle(float period) : period(period) {}

    // `phase` runs from 0, the rest, to 1 in each period.
    virtual void Pose(float phase) = 0;

private:
    float period;
    float elapsed = 0;
};

// Swells by a share of its size and shrinks back.
class Pulse : public Idle {
public:
    explicit Pulse(float growth = 0.06f, float seconds = 1.1f) : Idle(seconds), growth(growth) {}

private:
    void Pose(float phase) override;

    float growth;
    Vec2 restScale{};
    bool moved = false;
};

// Drifts away by `reach` and back.
class Bob : public Idle {
public:
    explicit Bob(Vec2 reach = {0, 10}, float seconds = 2) : Idle(seconds), reach(reach) {}

private:
    void Pose(float phase) override;

    Vec2 reach;
    Vec2 offset{};
};

// Turns anticlockwise, or clockwise at a negative speed.
class Spin : public Idle {
public:
    explicit Spin(float degreesPerSecond)
        : Idle(360 / std::abs(degreesPerSecond)), turn(std::copysign(360.0f, degreesPerSecond)) {}

private:
    void Pose(float phase) override;

    float turn;
};

}  // namespace kit
