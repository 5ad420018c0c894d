/*
 * Keeps input as a queue of closures that Dispatch runs in the order they arrived. Pointer
 * deliveries go to the shared Pointer, which calls back into FrontHit to learn what lies under it;
 * text and keys go to the focused field and are dropped when there is none. The flags for the
 * frame are cleared as Dispatch starts, so they hold until the next one.
 */
#include "engine/ui/Input.h"

#include <functional>
#include <ranges>
#include <utility>

#include "engine/core/Faults.h"
#include "engine/core/Lasting.h"
#include "engine/scene/DrawOrder.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/TextInput.h"

namespace {

struct InputState {
    struct ThisFrame {
        bool back = false;
        bool pressed = false;
        bool released = false;
    };

    std::vector<std::function<void(InputState&)>> queue;
    Pointer pointer;
    Ref<TextInput> focus;
    ThisFrame thisFrame;
    DrawOrder drawOrder;
};

void QueueInput(std::function<void(InputState&)> delivery) {
    Lasting<InputState>().queue.push_back(std::move(delivery));
}

bool CatchesPointerAt(const DrawOrder::Entry& entry, Vec2 point) {
    const Node& node = *entry.node;
    // A node scaled to nothing has a determinant of 0, and its transform could not be inverted for
    // the test below.
    if (!node.catchesPointer || !entry.clip.Contains(point) || node.ToCanvas().Determinant() == 0) return false;
    // A button that has sunk keeps its full reach, or a press near its edge would slip off.
    const Rect rect = node.LocalRect();
    // Draws the point towards the centre by the press scale, which undoes the sinking: at 0.93, a
    // point that reads as 100 from the centre counts as 93.
    return rect.Contains(glm::mix(rect.Centre(), node.ToCanvas().Unapply(point), node.PressScale()));
}

}  // namespace

void Input::QueuePointerMove(Vec2 point) {
    QueueInput([point](InputState& state) { state.pointer.Move(point); });
}

void Input::QueuePointerDown(Vec2 point) {
    QueueInput([point](InputState& state) {
        state.thisFrame.pressed = true;
        if (state.focus) {
            // The focus is settled before the press is delivered, so a field that takes the focus
            // in its press handler keeps it. A press on the field or on something inside it
            // changes nothing.
            const Node* hit = FrontHit(point);
            if (!hit || !hit->IsWithin(state.focus->node)) SetFocus(nullptr);
        }
        state.pointer.Down(point);
    });
}

void Input::QueuePointerUp(Vec2 point) {
    QueueInput([point](InputState& state) {
        // Asked before Up clears the state, so a release without a press does not count. The |=
        // keeps an earlier release of the same frame.
        state.thisFrame.released |= state.pointer.IsDown();
        state.pointer.Up(point);
    });
}

void Input::QueueWheel(float notches) {
    QueueInput([notches](InputState& state) { state.pointer.Wheel(notches); });
}

void Input::QueueBack() {
    QueueInput([](InputState& state) { state.thisFrame.back = true; });
}

void Input::QueueText(std::string text) {
    QueueInput([text = std::move(text)](InputState& state) {
        if (state.focus) state.focus->Type(text);
    });
}

void Input::QueueKey(EditKey key) {
    QueueInput([key](InputState& state) {
        if (state.focus) state.focus->Press(key);
    });
}

void Input::Dispatch() {
    auto& state = Lasting<InputState>();
    state.thisFrame = {};
    state.pointer.CheckDrag();
    // The queue is emptied before the first delivery runs, so input that a handler queues waits
    // for the next Dispatch instead of growing the list being walked.
    for (const auto& delivery : std::exchange(state.queue, {})) Faults::Guard("input", [&] { delivery(state); });
}

void Input::Cancel() {
    auto& state = Lasting<InputState>();
    state.queue.clear();
    state.thisFrame = {};
    state.pointer.Cancel();
}

bool Input::BackPressed() {
    return Lasting<InputState>().thisFrame.back;
}

bool Input::PointerPressed() {
    return Lasting<InputState>().thisFrame.pressed;
}

bool Input::PointerReleased() {
    return Lasting<InputState>().thisFrame.released;
}

bool Input::IsPointerDown() {
    return Lasting<InputState>().pointer.IsDown();
}

Vec2 Input::PointerPosition() {
    return Lasting<InputState>().pointer.Position();
}

std::vector<Node*> Input::HitTest(Vec2 point) {
    std::vector<Node*> hits;
    for (const auto& entry : std::views::reverse(Lasting<InputState>().drawOrder.Collect())) {
        if (CatchesPointerAt(entry, point)) hits.push_back(entry.node);
    }
    return hits;
}

Node* Input::FrontHit(Vec2 point) {
    const std::vector<Node*> hits = HitTest(point);
    return hits.empty() ? nullptr : hits.front();
}

Node* Input::Dragged() {
    return Lasting<InputState>().pointer.Dragged();
}

void Input::HandDragTo(Node& node) {
    Lasting<InputState>().pointer.HandDragTo(node);
}

TextInput* Input::Focus() {
    return Lasting<InputState>().focus;
}

// The new focus is stored before either field is told, so both see the final state. The first
// notice may itself move the focus, hence the HasFocus check before the second.
void Input::SetFocus(TextInput* field) {
    TextInput* previous = std::exchange(Lasting<InputState>().focus, field);
    if (previous == field) return;
    if (previous) previous->OnFocusChanged();
    if (field && field->HasFocus()) field->OnFocusChanged();
}
