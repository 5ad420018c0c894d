#pragma once

#include "engine/scene/Node.h"

// A link to an active node that goes empty for good when the node is deactivated, even if a pool hands the node out
// again before anyone has looked.
class ActiveRef {
public:
    ActiveRef() = default;
    ActiveRef(Node* target) : node(target), epoch(target ? target->ActivityEpoch() : 0) {}

    Node* Get() const { return node && node->IsActive() && node->ActivityEpoch() == epoch ? node.Get() : nullptr; }
    operator Node*() const { return Get(); }
    // The node as long as it exists, active or not.
    Node* Former() const { return node; }

private:
    Ref<Node> node;
    uint32_t epoch = 0;
};
