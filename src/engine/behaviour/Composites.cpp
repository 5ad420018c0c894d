/*
 * Builds the composites from two tasks: one runs its children up to a decisive answer, the other
 * flips its child's answer.
 */
#include "engine/behaviour/Composites.h"

namespace {

BehaviourStatus OppositeOf(BehaviourStatus status) {
    return status == BehaviourStatus::Success ? BehaviourStatus::Failure : BehaviourStatus::Success;
}

class RunUntilTask : public BehaviourTask {
public:
    RunUntilTask(BehaviourStatus decisive, List children) : BehaviourTask(std::move(children)), decisive(decisive) {}

private:
    BehaviourStatus OnUpdate() override {
        for (const auto& child : Children()) {
            if (child->Run() == decisive) return decisive;
        }
        // No child was decisive, so a sequence, whose decisive answer is Failure, succeeds here.
        // An empty list ends here too.
        return OppositeOf(decisive);
    }

    BehaviourStatus decisive;
};

class InverterTask : public BehaviourTask {
public:
    using BehaviourTask::BehaviourTask;

private:
    // Needs a child to be there; Inverter() passes exactly one.
    BehaviourStatus OnUpdate() override { return OppositeOf(Children().front()->Run()); }
};

}  // namespace

Behaviour::TaskPtr Behaviour::RunUntil(BehaviourStatus decisive, BehaviourTask::List children) {
    return Task<RunUntilTask>(decisive, std::move(children));
}

Behaviour::TaskPtr Behaviour::Inverter(TaskPtr child) {
    return Task<InverterTask>(ListOf(std::move(child)));
}
