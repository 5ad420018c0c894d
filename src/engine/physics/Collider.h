#pragma once

#include "engine/scene/Node.h"

// Only an area and a body notice each other: a field on the lane is an area, a virus is a body.
enum class ColliderRole { Area, Body };

// A shape that notices overlaps and pushes nothing. It is measured in canvas units and moves, turns and scales with its
// node. SetEnabled switches it on and off.
class Collider : public Component {
public:
    // The shape on the canvas: a circle if it has a radius, else a box.
    struct Shape {
        Vec2 centre{};
        Vec2 xAxis{1, 0};
        Vec2 halfSize{};
        float radius = 0;

        Rect Bounds() const;
        bool Overlaps(const Shape& other) const;
    };

    const ColliderRole role;
    // The shape's centre, seen from the node's pivot.
    Vec2 offset{};

    virtual Shape CanvasShape() const = 0;

    // Numbers the collider's present spell of running; later spells have higher numbers, and a stopped collider has 0.
    uint64_t Spell() const { return spell; }

    void OnActivated() override;
    void OnDeactivated() override;

protected:
    explicit Collider(ColliderRole role) : role(role) {}

private:
    uint64_t spell = 0;
};

// Under an uneven scale the circle follows the larger factor.
class CircleCollider : public Collider {
public:
    float radius;

    CircleCollider(ColliderRole role, float radius) : Collider(role), radius(radius) {}

    Shape CanvasShape() const override;
};

class BoxCollider : public Collider {
public:
    Vec2 size;

    BoxCollider(ColliderRole role, Vec2 size) : Collider(role), size(size) {}

    Shape CanvasShape() const override;
};

// A component that also derives from this hears the overlaps of the colliders on its own node.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    // The two have parted, or one of the colliders was disabled. Nothing is heard once either node is deactivated.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerHandler() = default;
};
