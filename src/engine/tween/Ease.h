#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

// How a motion spends its time: slowly at first (in), slowly at the end (out), or both.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

// The progress at time `t`; both run from 0 to 1, though the progress may overshoot on the way.
float Eased(Ease ease, float t);

// An authored easing: a smooth line through keys, which must be in order of time. It is level at a key that is a peak
// or a trough, and so never overshoots what was authored.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    bool IsEmpty() const { return keys.empty(); }
    // Outside its keys the curve is flat; a curve without keys gives `time` back.
    float Evaluate(float time) const;

private:
    float SlopeAt(size_t index) const;

    std::vector<Key> keys;
};
