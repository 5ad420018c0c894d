/*
 * Binds each new component to the node that Node::Add left in a static slot, and hands enable
 * switches to Hooks and routines to RunningRoutine.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/core/Console.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Node.h"

constinit Node* Component::attachingTo = nullptr;

namespace {

Node& RequireNode(Node* node) {
    if (!node) throw NullReferenceError("a component is made by Node::Add");
    return *node;
}

}  // namespace

// Emptying the slot makes a component built outside Node::Add throw.
Component::Component() : node(RequireNode(std::exchange(attachingTo, nullptr))) {}

void Component::SetEnabled(bool value) {
    enabled = value;
    Hooks::Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node.IsActive()) {
        Console::Error("a routine cannot start on the inactive node " + node.Path());
        return {};
    }
    return RunningRoutine::Start(*this, std::move(routine));
}
