#pragma once

#include "engine/scene/Component.h"

// Rolls the pattern of its node's image along, from end to end and round again.
class ScrollUV : public Component {
public:
    // In lengths of the pattern a second.
    float speed = 0.5f;

    void OnCreated() override;
    void OnFrame() override;

private:
    float offset = 0;
};
