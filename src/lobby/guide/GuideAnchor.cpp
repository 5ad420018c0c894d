/*
 * Places the node by asking the stored function for the part's area afresh each time; until there
 * is a function, the node stays put.
 */
#include "lobby/guide/GuideAnchor.h"

void GuideAnchor::Follow(Node& part, Vec2 distance) {
    target = [part = Ref<Node>(part)] { return part->CanvasBounds(); };
    offset = distance;
}

void GuideAnchor::Place() {
    if (!target) return;
    const Rect area = target();
    node.SetCanvasPosition(area.Centre() + offset);
    // With a margin of 10, a part of 100 by 40 gets a node of 120 by 60.
    if (margin) node.SetSize(area.Size() + 2 * *margin);
}
