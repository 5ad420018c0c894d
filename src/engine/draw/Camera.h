#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// The eye on the canvas. Moving its node shifts the whole picture the other way, which is how the screen shakes;
// positions and hit tests know nothing of it. Without a camera the canvas is seen straight on.
class Camera : public Component {
public:
    // The running camera that was activated last, or null.
    static Camera* Main();
    // The point of the canvas that is drawn at the centre of the screen.
    static Vec2 Offset();

    void OnActivated() override;
    void OnDeactivated() override;
};
