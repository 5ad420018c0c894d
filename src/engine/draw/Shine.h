#pragma once

#include <optional>

#include "engine/scene/Component.h"

// A band of light that sweeps over the Image on the same node, keeping to the picture's shape.
class Shine : public Component {
public:
    float sweepSeconds = 0.8f;
    bool loop = true;
    // The rest between two sweeps of a loop.
    float pauseSeconds = 1.4f;
    // The band's width as a share of the image, and the direction it travels in.
    float width = 0.45f;
    float degrees = -25;
    float brightness = 0.6f;
    bool playOnActivation = false;

    void Play();
    void Stop() { startedAt.reset(); }
    bool IsPlaying() const;
    // How far across the image the band is, from 0 to 1; nothing between sweeps.
    std::optional<float> Progress() const;

    void OnActivated() override;

private:
    std::optional<double> startedAt;
};
