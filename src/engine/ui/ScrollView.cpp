#include "engine/ui/ScrollView.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/Layout.h"

namespace {

// Each rate says how fast something dies away, in factors of e a second.
constexpr float kGlideFriction = 2.4f;
constexpr float kOverrunFriction = 30;
constexpr float kSpringRate = 13;
constexpr float kWheelRate = 16;
constexpr float kFlickMemoryRate = 22;

constexpr float kWheelNotchDistance = 130;
// Slower and nearer than these, the content is at rest.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.1f;
// The share of the pointer's way that the content follows at the start of a pull beyond its end.
constexpr float kPullGive = 0.55f;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

// What is left of `distance` after that long.
float Closed(float distance, float rate, float seconds) {
    const float left = distance * Decay(rate, seconds);
    return std::abs(left) < kRestDistance ? 0 : left;
}

// The harder the pull, the less it gives; it never gives more than the view's length.
float RubberBand(float pull, float viewLength) {
    return viewLength > 0 ? pull * kPullGive * viewLength / (std::abs(pull) * kPullGive + viewLength) : 0;
}

}  // namespace

ScrollView::ScrollView() {
    node.catchesPointer = true;
    node.clipsChildren = true;
}

Rect ScrollView::SettledTravel() {
    // A list is often filled and placed in the frame it opens, before its layout has grown it to hold its rows.
    Layout::Refresh(*content);
    return Travel();
}

Rect ScrollView::Travel() const {
    const Rect view = content->Parent()->LocalRect();
    const Rect rect = content->LocalRect();
    const Vec2 anchor = content->LocalPosition() - content->AnchoredPosition();
    const Vec2 atFarEnd = view.max - anchor - rect.max * content->Scale();
    const Vec2 atNearEnd = view.min - anchor - rect.min * content->Scale();
    // Content that is smaller than the view has one place, on the side of its pivot.
    const Vec2 slack = glm::max(atFarEnd - atNearEnd, 0.0f);
    const Vec2 max = atNearEnd + slack * content->Pivot();
    return {glm::min(atFarEnd, max), max};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vec2 covered = travel.max - content->AnchoredPosition();
    const Vec2 length = travel.Size();
    return {length.x > kRestDistance ? covered.x / length.x : 0, length.y > kRestDistance ? covered.y / length.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    SetNormalized(0, value.x);
    SetNormalized(1, value.y);
}

void ScrollView::SetNormalized(int axis, float value) {
    const Rect travel = SettledTravel();
    Vec2 position = content->AnchoredPosition();
    position[axis] = travel.max[axis] - value * travel.Size()[axis];
    content->SetAnchoredPosition(position);
    velocity[axis] = wheelDistance[axis] = 0;
}

void ScrollView::CentreOn(const Node& item) {
    const Node& view = *content->Parent();
    const Rect travel = SettledTravel();
    const Vec2 shift = view.LocalRect().Centre() - view.ToCanvas().Unapply(item.CanvasBounds().Centre());
    content->SetAnchoredPosition(glm::clamp(content->AnchoredPosition() + shift, travel.min, travel.max));
    StopMovement();
}

void ScrollView::StopMovement() {
    velocity = wheelDistance = {};
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;

    if (!dragging) {
        Glide(seconds);
    } else if (inertia) {
        const Vec2 latest = (content->AnchoredPosition() - lastContentPosition) / seconds;
        velocity = glm::mix(latest, velocity, Decay(kFlickMemoryRate, seconds));
    }
    lastContentPosition = content->AnchoredPosition();

    const Vec2 position = NormalizedPosition();
    if (std::exchange(reportedPosition, position) != position) onValueChanged(position);
}

void ScrollView::Glide(float seconds) {
    // Only what lies beyond the ends of the content as it is laid out now is an overrun to spring back from.
    const Rect travel = SettledTravel();
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) {
            velocity[axis] = wheelDistance[axis] = 0;
            continue;
        }
        const float wheelLeft = Closed(wheelDistance[axis], kWheelRate, seconds);
        const float step = velocity[axis] * seconds + (std::exchange(wheelDistance[axis], wheelLeft) - wheelLeft);
        const float inside = std::clamp(position[axis] + step, travel.min[axis], travel.max[axis]);
        const float overrun = position[axis] + step - inside;
        position[axis] = inside + (elastic ? Closed(overrun, kSpringRate, seconds) : 0);

        velocity[axis] *= Decay(overrun == 0 ? kGlideFriction : kOverrunFriction, seconds);
        if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnDeactivated() {
    OnCancelDrag();
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
    return content && (event.IsHorizontal() ? horizontal : vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || (!horizontal && !vertical)) return;
    dragging = true;
    StopMovement();
    dragStartPointer = event.PositionIn(*content->Parent());
    dragStartContent = lastContentPosition = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging || !content) return;
    const Node& view = *content->Parent();
    const Rect travel = Travel();
    const Vec2 wanted = dragStartContent + event.PositionIn(view) - dragStartPointer;
    const Vec2 inside = glm::clamp(wanted, travel.min, travel.max);
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        position[axis] = inside[axis] + (elastic ? RubberBand(wanted[axis] - inside[axis], view.Size()[axis]) : 0);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnCancelDrag() {
    dragging = false;
    StopMovement();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (dragging || !TakesWheel()) return;
    // Turning the wheel down goes on through the content: downwards, or to the right.
    const int axis = vertical ? 1 : 0;
    const float distance = event.wheel * (vertical ? -kWheelNotchDistance : kWheelNotchDistance);
    const Rect travel = Travel();
    const float position = content->AnchoredPosition()[axis];
    const float from = std::clamp(position, travel.min[axis], travel.max[axis]);
    wheelDistance[axis] = std::clamp(from + wheelDistance[axis] + distance, travel.min[axis], travel.max[axis]) - from;
    velocity = {};
}
