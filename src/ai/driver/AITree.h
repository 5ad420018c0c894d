#pragma once

#include <memory>

class BehaviourTask;

// The computer player's priorities, as fresh tasks for one battle. docs/ai.md draws the tree.
std::unique_ptr<BehaviourTask> MakeAITree();
