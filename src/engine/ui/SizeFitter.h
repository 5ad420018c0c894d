#pragma once

#include "engine/scene/Node.h"

enum class FitAxes { Width, Height, Both };

// Sizes its node to the node's layout or, without one, to its text. It works late in every frame; code that needs the
// result sooner calls Layout::Rebuild.
class SizeFitter : public Component {
public:
    FitAxes axes;
    Vec2 minSize{};

    explicit SizeFitter(FitAxes axes = FitAxes::Both) : axes(axes) {}

    void Fit();

    void OnLateFrame() override;
};
