/*
 * Settles a node from the inside out: children first, then its own fitter, then its layout, since
 * each step reads sizes that the one before may change. Refresh starts this at a node unless a
 * running parent layout places it, in which case the parent's pass covers it.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/SizeFitter.h"

void Layout::Refresh(Node& node) {
    const auto* outer = node.Parent()->Get<Layout>();
    if (!outer || !outer->IsRunning() || !Places(node)) Settle(node, false);
}

void Layout::Settle(Node& node, bool deep) {
    auto* layout = node.Get<Layout>();
    if (layout && !layout->IsEnabled()) layout = nullptr;

    for (int i = 0; (layout || deep) && i < node.ChildCount(); ++i) {
        if (Node& child = node.Child(i); deep ? child.IsActiveSelf() : Places(child)) Settle(child, deep);
    }
    if (auto* fitter = node.Get<SizeFitter>(); fitter && fitter->IsEnabled()) fitter->Fit();
    if (!layout) return;

    const Padding& padding = layout->padding;
    const Rect rect = node.LocalRect();
    const Vec2 size = layout->ChildrenSize();
    const Vec2 slack = rect.Size() - padding.Total() - size;
    // Alignment shares out the spare room: 100 spare at 0.5 puts 50 before the block. Negative
    // slack makes the block overhang instead.
    const Vec2 corner = rect.min + Vec2{padding.left, padding.bottom} + slack * layout->alignment;
    layout->Arrange({corner, corner + size});
}

bool Layout::Places(const Node& child) {
    return child.IsActiveSelf() && !child.IsDoomed() && !child.Get<IgnoreLayout>();
}

void Layout::Put(Node& child, Vec2 topLeft) {
    const Rect rect = child.LocalRect();
    child.SetLocalPosition(topLeft - Vec2{rect.min.x, rect.max.y});
}
