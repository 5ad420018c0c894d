#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

// Turns its node to a new angle each time it is shown, so that no two hits look alike.
class EffectRotate : public Component {
public:
    void OnActivated() override { node.SetRotation(Random::Cosmetic().Range(0.0f, 360.0f)); }
};
