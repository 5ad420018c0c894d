/*
 * Lays the placed children end to end along one axis, 0 for x and 1 for y, and aligns each across
 * it. ChildrenSize sums lengths along the axis and takes the largest across it.
 */
#include "engine/ui/LinearLayout.h"

Vec2 LinearLayout::ChildrenSize() const {
    const int across = 1 - axis;
    Vec2 size{};
    float gap = 0;
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.Child(i);
        if (!Places(child)) continue;
        size[axis] += gap + child.Size()[axis];
        size[across] = std::max(size[across], child.Size()[across]);
        // Set after the first placed child, so lengths 50 and 50 with spacing 10 make 110.
        gap = spacing;
    }
    return size;
}

void LinearLayout::Arrange(const Rect& block) {
    float along = 0;
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!Places(child)) continue;
        // Measured rightwards and downwards from the block's top left.
        Vec2 inset = (block.Size() - child.Size()) * Vec2{alignment.x, 1 - alignment.y};
        inset[axis] = along;
        Put(child, {block.min.x + inset.x, block.max.y - inset.y});
        along += child.Size()[axis] + spacing;
    }
}
