#include "engine/behaviour/BehaviourTree.h"

void BehaviourTree::Wake(std::unique_ptr<BehaviourTask> tasks) {
    // A running task may be the caller, so the old tree must outlast this call.
    if (root) DropAtFrameEnd(std::move(root));
    tasks->Wake(*this);
    root = std::move(tasks);
}

void BehaviourTree::Tick() {
    if (root) root->Run();
}
