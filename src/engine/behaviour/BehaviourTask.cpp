/*
 * Wakes a task before its children, and runs one by calling its start hook and then its update.
 */
#include "engine/behaviour/BehaviourTask.h"

#include "engine/behaviour/BehaviourTree.h"

BehaviourStatus BehaviourTask::Run() {
    if (!tree->IsRunning()) return BehaviourStatus::Failure;
    OnStart();
    return OnUpdate();
}

void BehaviourTask::Wake(BehaviourTree& owner) {
    tree = owner;
    OnWake();
    for (const auto& child : children) child->Wake(owner);
}
