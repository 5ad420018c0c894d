#pragma once

#include "engine/ui/Slider.h"

// A bar on which any progress at all, however little, shows as at least a sliver.
class BetterSlider : public Slider {
public:
    static constexpr float kSliver = 0.01f;

    // The value last set, which may be more or less than the bar shows.
    float realValue = 0;

    void SetValue(float val) {
        realValue = val;
        Slider::SetValue(val > 0 ? std::max(kSliver, val) : 0);
    }
};
