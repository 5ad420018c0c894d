#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

// An easing curve as a resource: its template holds nothing else.
class AnimationCurveObj : public Component {
public:
    Curve curve;
};
