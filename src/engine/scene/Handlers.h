#pragma once

#include "engine/core/Faults.h"
#include "engine/scene/Node.h"

// Gives `notice` to each running component of `node` that is a Handler. An exception in one is a fault, and the others
// still hear it.
template <class Handler, class Notice>
void TellHandlers(Node& node, Notice notice) {
    // A handler may add components; those do not hear this notice.
    for (size_t i = 0, count = node.Components().size(); i < count; ++i) {
        Component* component = node.Components()[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsRunning()) Faults::Guard(node.name, [&] { notice(*handler); });
    }
}
