#pragma once

#include <memory>

#include "engine/behaviour/BehaviourTask.h"
#include "engine/scene/Component.h"

// The mind of a computer player: a tree of tasks that advances only when it is ticked, and costs nothing in between.
//
//     using namespace Behaviour;
//     tree.Wake(Selector(Sequence(Inverter(Task<IsPoor>()), Task<Buy>()), Task<Merge>()));
//     tree.Tick();
class BehaviourTree : public Component {
public:
    // Takes a fresh set of tasks in place of the last, and runs their wake hooks.
    void Wake(std::unique_ptr<BehaviourTask> tasks);

    // Runs the tree from its root, unless it has not woken or is not running. A task's exception reaches the caller.
    void Tick();

private:
    std::unique_ptr<BehaviourTask> root;
};
