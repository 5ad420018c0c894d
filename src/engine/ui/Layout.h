#pragma once

#include "engine/scene/Node.h"

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

// Places the children of its node, passing over those that are switched off. It works late in every frame; code that
// needs the result sooner calls Rebuild.
class Layout : public Component {
public:
    Padding padding;
    // Where the children gather in the node's rectangle: {0, 1} is the top left, {0.5, 0.5} the middle.
    Vec2 alignment{0.5f, 0.5f};

    // The room that the children and the padding take.
    Vec2 ContentSize() const { return ChildrenSize() + padding.Total(); }

    // Fits and arranges `root` and everything below it now, also while `root` is not showing.
    static void Rebuild(Node& root) { Settle(root, true); }
    // The late-frame work of a layout or a fitter. It is left to the parent's layout if that places the node.
    static void Refresh(Node& node);

    void OnLateFrame() override { Refresh(node); }

protected:
    virtual Vec2 ChildrenSize() const = 0;
    // `block` is the room of the children together, in the node's own space.
    virtual void Arrange(const Rect& block) = 0;

    static bool Places(const Node& child);
    static void Put(Node& child, Vec2 topLeft);

private:
    // Fits and arranges `node`, after the children whose sizes that depends on or, if `deep`, after all of them.
    static void Settle(Node& node, bool deep);
};

// Keeps its node out of the parent's layout: a backdrop, a badge.
class IgnoreLayout : public Component {};
