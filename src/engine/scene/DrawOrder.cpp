/*
 * Flattens the active tree into one list from back to front. A first walk makes a batch for the
 * stage and for each sorting override, and after sorting a second walk appends each batch's nodes.
 */
#include "engine/scene/DrawOrder.h"

#include <algorithm>
#include <tuple>

const std::vector<DrawOrder::Entry>& DrawOrder::Collect() {
    batches.assign(1, {{}, 0, &Node::Stage(), 1});
    FindBatches(Node::Stage(), 1);
    std::ranges::sort(batches, {}, [](const Batch& batch) { return std::tie(batch.sorting, batch.treeRank); });

    entries.clear();
    for (const Batch& batch : batches) Append(*batch.root, batch.alpha, Node::Stage().LocalRect());
    return entries;
}

void DrawOrder::FindBatches(Node& node, float alpha) {
    // This alpha leaves out the node's own, which Append multiplies in: ancestors at 0.5 and a
    // node at 0.5 give 0.25.
    if (node.sorting) batches.push_back({*node.sorting, batches.size(), &node, alpha});
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (Node& child = node.Child(i); child.IsActive()) FindBatches(child, alpha * node.alpha);
    }
}

void DrawOrder::Append(Node& node, float alpha, const Rect& clip) {
    alpha *= node.alpha;
    if (node.graphic || node.catchesPointer) entries.push_back({&node, alpha, clip});

    const Rect childClip = node.clipsChildren ? clip.Intersection(node.CanvasBounds()) : clip;
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (Node& child = node.Child(i); child.IsActive() && !child.sorting) Append(child, alpha, childClip);
    }
}
