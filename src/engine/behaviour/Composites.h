#pragma once

#include <memory>
#include <utility>

#include "engine/behaviour/BehaviourTask.h"

// The words that a behaviour tree is written in.
namespace Behaviour {

using TaskPtr = std::unique_ptr<BehaviourTask>;

template <class T>
TaskPtr Task(auto&&... arguments) {
    return std::make_unique<T>(std::forward<decltype(arguments)>(arguments)...);
}

BehaviourTask::List ListOf(std::convertible_to<TaskPtr> auto... tasks) {
    BehaviourTask::List list;
    (list.push_back(std::move(tasks)), ...);
    return list;
}

// Runs the children in order until one answers `decisive`, and answers as the last one that ran.
TaskPtr RunUntil(BehaviourStatus decisive, BehaviourTask::List children);

// Succeeds when all children do, and stops at the first failure.
TaskPtr Sequence(auto first, auto... others) {
    return RunUntil(BehaviourStatus::Failure, ListOf(std::move(first), std::move(others)...));
}

// Fails when all children do, and stops at the first success.
TaskPtr Selector(auto first, auto... others) {
    return RunUntil(BehaviourStatus::Success, ListOf(std::move(first), std::move(others)...));
}

TaskPtr Inverter(TaskPtr child);

}  // namespace Behaviour
