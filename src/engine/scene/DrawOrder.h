#pragma once

#include <vector>

#include "engine/scene/Node.h"

// The active nodes that draw or catch the pointer, from back to front. Drawing walks it forwards and hit testing
// backwards, so what looks in front is in front. Its memory is reused from one collection to the next.
class DrawOrder {
public:
    struct Entry {
        Node* node;
        // The product of the node's and its ancestors' alphas.
        float alpha;
        // What the masks above the node leave of the canvas. A sorting override escapes them.
        Rect clip;
    };

    const std::vector<Entry>& Collect();

private:
    // The entries that one sorting override, or the stage, governs.
    struct Batch {
        Sorting sorting;
        size_t treeRank;
        Node* root;
        float alpha;
    };

    void FindBatches(Node& node, float alpha);
    void Append(Node& node, float alpha, const Rect& clip);

    std::vector<Batch> batches;
    std::vector<Entry> entries;
};
