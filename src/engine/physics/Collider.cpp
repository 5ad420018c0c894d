/*
 * Turns colliders into shapes on the canvas and tests those for overlap. CanvasShape applies the
 * node's transform, after which Bounds gives an upright rectangle for a quick test and Overlaps
 * the exact answer. Shapes that just touch count as overlapping. Activation enters the collider in
 * Triggers, which hands out its spell.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Triggers.h"

namespace {

Vec2 QuarterTurn(Vec2 v) {
    return {-v.y, v.x};
}

// How far the box reaches from its centre along the unit vector `axis`.
float ReachAlong(const Collider::Shape& box, Vec2 axis) {
    return std::abs(glm::dot(axis, box.xAxis)) * box.halfSize.x +
           std::abs(glm::dot(axis, QuarterTurn(box.xAxis))) * box.halfSize.y;
}

// `shape` may be a box or a circle. A circle has no half size, so the gap is then the distance
// between the centres.
bool TouchesCircle(const Collider::Shape& shape, const Collider::Shape& circle) {
    const Vec2 apart = circle.centre - shape.centre;
    const Vec2 local{glm::dot(apart, shape.xAxis), glm::dot(apart, QuarterTurn(shape.xAxis))};
    // In the box's own axes, a half size of (2, 1) and a circle at (3, 0) leave a gap of (1, 0),
    // which a radius of 1 just closes.
    const Vec2 gap = glm::max(glm::abs(local) - shape.halfSize, 0.0f);
    const float reach = shape.radius + circle.radius;
    return glm::dot(gap, gap) <= reach * reach;
}

}  // namespace

Rect Collider::Shape::Bounds() const {
    const Vec2 reach = glm::abs(xAxis) * halfSize.x + glm::abs(QuarterTurn(xAxis)) * halfSize.y + radius;
    return {centre - reach, centre + reach};
}

bool Collider::Shape::Overlaps(const Shape& other) const {
    if (other.radius > 0) return TouchesCircle(*this, other);
    if (radius > 0) return TouchesCircle(other, *this);
    // Two boxes are apart exactly when they are apart along one of their sides.
    for (const Vec2 axis : {xAxis, QuarterTurn(xAxis), other.xAxis, QuarterTurn(other.xAxis)}) {
        const float apart = std::abs(glm::dot(other.centre - centre, axis));
        if (apart > ReachAlong(*this, axis) + ReachAlong(other, axis)) return false;
    }
    return true;
}

void Collider::OnActivated() {
    spell = Triggers::Add(*this);
}

void Collider::OnDeactivated() {
    Triggers::Remove(*this);
    // Cleared only after Remove, which finds the entry by its spell.
    spell = 0;
}

Collider::Shape CircleCollider::CanvasShape() const {
    const Affine& toCanvas = node.ToCanvas();
    const float squaredScale =
        std::max(glm::dot(toCanvas.xAxis, toCanvas.xAxis), glm::dot(toCanvas.yAxis, toCanvas.yAxis));
    return {.centre = toCanvas.Apply(offset), .radius = radius * std::sqrt(squaredScale)};
}

Collider::Shape BoxCollider::CanvasShape() const {
    const Affine& toCanvas = node.ToCanvas();
    const Vec2 scale{glm::length(toCanvas.xAxis), glm::length(toCanvas.yAxis)};
    // A width scaled to zero leaves no axis to divide by, so the direction comes from the node's
    // rotation.
    const Vec2 xAxis = scale.x > 0 ? toCanvas.xAxis / scale.x : Direction(node.WorldRotation());
    return {.centre = toCanvas.Apply(offset), .xAxis = xAxis, .halfSize = size * scale / 2.0f};
}
