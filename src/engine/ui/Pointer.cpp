/*
 * Follows one press from down to up and tells the nodes that took it. Down finds the front node
 * and the ancestor that takes the press; Move notices when the pointer leaves it and looks for a
 * drag taker from that same front node; Up ends both and may click. Press and drag can belong to
 * different nodes. CheckDrag must run before drag notices, so that a drag whose node went inactive
 * is cancelled rather than continued.
 */
#include "engine/ui/Pointer.h"

#include <utility>

#include "engine/scene/Handlers.h"
#include "engine/ui/Input.h"

namespace {

// The first node from `node` upwards with a handler that `takes` the event.
template <class Handler, class Takes>
Node* Bubble(Node* node, Takes takes) {
    for (; node; node = node->Parent()) {
        bool taken = false;
        TellHandlers<Handler>(*node, [&](const Handler& handler) { taken |= std::invoke(takes, handler); });
        if (taken) return node;
    }
    return nullptr;
}

Node* PressTaker(Node* hit) {
    return Bubble<PressHandler>(hit, &PressHandler::TakesPress);
}

}  // namespace

void Pointer::Move(Vec2 point) {
    CheckDrag();
    delta = point - std::exchange(position, point);
    if (!down || delta == Vec2{}) return;

    // Sent once per press: coming back over the node does not set the flag again, though a click
    // is still possible.
    if (overPressed && !IsOverPressed()) {
        overPressed = false;
        TellPressed(&PressHandler::OnPointerExit);
    }
    // While no node takes the drag, hasDragged stays false and each further move beyond the
    // threshold asks again.
    if (!hasDragged && glm::distance(position, pressPosition) > Input::kDragThreshold) LookForDrag();
    TellDragged(&DragHandler::OnDrag);
}

void Pointer::Down(Vec2 point) {
    // A release can get lost on its way from the window.
    Cancel();
    position = pressPosition = point;
    delta = {};
    down = overPressed = true;
    target = Input::FrontHit(point);
    pressed = PressTaker(target);
    TellPressed(&PressHandler::OnPointerDown);
}

void Pointer::Up(Vec2 point) {
    // The release may lie far from the last move, so it can still leave the node or begin a drag,
    // which must be known before the click is judged.
    Move(point);
    if (!std::exchange(down, false)) return;

    // Decided before pointer up is told, because that handler may change what lies under the
    // pointer.
    const bool clicks = !hasDragged && IsOverPressed();
    TellPressed(&PressHandler::OnPointerUp);
    if (clicks) TellPressed(&PressHandler::OnPointerClick);
    pressed = {};

    // The up or click handler may have deactivated the dragged node, which then gets a cancel
    // instead of an end.
    CheckDrag();
    TellDragged(&DragHandler::OnEndDrag);
    dragged = {};
}

void Pointer::Wheel(float notches) {
    const PointerEvent event{position, position, {}, notches, Input::FrontHit(position)};
    if (Node* taker = Bubble<WheelHandler>(event.target, &WheelHandler::TakesWheel)) {
        TellHandlers<WheelHandler>(*taker, [&](WheelHandler& handler) { handler.OnWheel(event); });
    }
}

void Pointer::Cancel() {
    if (overPressed) TellPressed(&PressHandler::OnPointerExit);
    CancelDrag();
    pressed = {};
    down = overPressed = hasDragged = false;
}

void Pointer::CheckDrag() {
    if (!dragged) CancelDrag();
}

void Pointer::HandDragTo(Node& node) {
    if (!down || !dragged || dragged == &node) return;
    CancelDrag();
    BeginDrag(node);
}

bool Pointer::IsOverPressed() const {
    return pressed && PressTaker(Input::FrontHit(position)) == pressed;
}

void Pointer::TellPressed(void (PressHandler::*notice)(const PointerEvent&)) const {
    if (Node* node = pressed) {
        TellHandlers<PressHandler>(*node, [&](PressHandler& handler) { (handler.*notice)(Event()); });
    }
}

void Pointer::TellDragged(void (DragHandler::*notice)(const PointerEvent&)) const {
    Node* node = dragged;
    if (!node) return;
    TellHandlers<DragHandler>(*node, [&](DragHandler& handler) {
        // An earlier handler may have handed the drag on.
        if (dragged == node) (handler.*notice)(Event());
    });
}

void Pointer::LookForDrag() {
    Node* taker =
        Bubble<DragHandler>(target, [this](const DragHandler& handler) { return handler.TakesDrag(Event()); });
    if (taker) BeginDrag(*taker);
}

void Pointer::BeginDrag(Node& node) {
    hasDragged = true;
    // Another node's press ends here, and clearing it keeps the later release from telling that
    // node a second time.
    if (pressed != &node) {
        TellPressed(&PressHandler::OnPointerUp);
        pressed = {};
    }
    dragged = &node;
    TellDragged(&DragHandler::OnBeginDrag);
}

void Pointer::CancelDrag() {
    // The reference reads as null once its node is inactive, so Former is what still finds the
    // node. It is cleared first, so a second call finds nothing to cancel.
    Node* node = std::exchange(dragged, {}).Former();
    if (!node) return;
    // Unlike the other notices, this one must also reach handlers that have stopped running.
    for (size_t i = 0, count = node->Components().size(); i < count; ++i) {
        if (auto* handler = dynamic_cast<DragHandler*>(node->Components()[i].get())) {
            Faults::Guard(node->name, [handler] { handler->OnCancelDrag(); });
        }
    }
}
