#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

class BehaviourTree;

enum class BehaviourStatus { Failure = 1, Success = 2 };

// One decision in a behaviour tree: a condition, an action, or a composite that asks its children. A task always
// answers within the tick that runs it.
class BehaviourTask : public Object {
public:
    using List = std::vector<std::unique_ptr<BehaviourTask>>;

    BehaviourTask() = default;
    explicit BehaviourTask(List children) : children(std::move(children)) {}

    // Fails without running when an earlier task of this tick has stopped the tree.
    BehaviourStatus Run();

protected:
    // Once, when the tree wakes; parents before their children.
    virtual void OnWake() {}
    // Before each run.
    virtual void OnStart() {}
    virtual BehaviourStatus OnUpdate() = 0;

    // Known from the wake hook on.
    BehaviourTree& Tree() const { return *tree; }
    const List& Children() const { return children; }

private:
    friend class BehaviourTree;

    void Wake(BehaviourTree& owner);

    Ref<BehaviourTree> tree;
    List children;
};
