#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"

// Keeps a hand, a spotlight or an unseen button of the tutorial on a part of the screen underneath, wherever that is
// laid out and however it slides or scrolls.
class GuideAnchor : public Component {
public:
    // Finds the part's area on the canvas.
    using Target = std::function<Rect()>;

    GuideAnchor() = default;
    // With a margin the node covers the part, and that much more on each side; without one it keeps its size.
    explicit GuideAnchor(Target target, std::optional<float> margin = {}) : target(std::move(target)), margin(margin) {}

    // Stays at `distance` from the middle of `part`.
    void Follow(Node& part, Vec2 distance);

    void OnActivated() override { Place(); }
    void OnLateFrame() override { Place(); }

private:
    void Place();

    Target target;
    std::optional<float> margin;
    Vec2 offset{};
};
