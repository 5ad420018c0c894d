#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Input.h"

// A finger for tests. Gestures go through real hit testing, so a covered button is not tapped. `step` runs one frame:
//
//     Gestures finger{[this] { Step(); }};
//     finger.Tap(button.node);
class Gestures {
public:
    // A point on the canvas, or the middle of a node.
    struct Spot {
        Vec2 point;

        Spot(float x, float y) : point(x, y) {}
        Spot(Vec2 point) : point(point) {}
        Spot(const Node& node) : point(node.CanvasBounds().Centre()) {}
    };

    explicit Gestures(std::function<void()> step) : step(std::move(step)) {}

    void Press(Spot spot) const {
        Input::QueuePointerDown(spot.point);
        step();
    }
    void MoveTo(Spot spot, int frames = kMoveFrames) const {
        const Vec2 from = Input::PointerPosition();
        for (int frame = 1; frame <= frames; ++frame) {
            Input::QueuePointerMove(glm::mix(from, spot.point, static_cast<float>(frame) / static_cast<float>(frames)));
            step();
        }
    }
    void Release() const {
        Input::QueuePointerUp(Input::PointerPosition());
        step();
    }

    void Tap(Spot spot) const {
        Press(spot);
        Release();
    }
    void Drag(Spot from, Spot to, int frames = kMoveFrames) const {
        Press(from);
        MoveTo(to, frames);
        Release();
    }

private:
    static constexpr int kMoveFrames = 8;

    std::function<void()> step;
};
