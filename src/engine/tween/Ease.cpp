/*
 * Turns the time of a motion into its progress. Eased picks a formula: the simple ones are written
 * as ease-ins, from which Reversed and BothWays derive the other forms, while SpringOut and
 * BallOut are written directly. Curve::Evaluate instead joins authored keys with cubic pieces,
 * whose slopes at the keys come from SlopeAt.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

float SineIn(float t) {
    return 1 - std::cos(t * kHalfTurn / 2);
}

float QuadIn(float t) {
    return t * t;
}

float CubicIn(float t) {
    return t * t * t;
}

float BackIn(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Dips below 0 before it rises: t = 0.5 gives 0.25 * (1.35 - 1.70), about -0.09.
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

// A spring and a bouncing ball: a wave, and a rectified one, under a falling envelope.
float SpringOut(float t) {
    // After 6.5 half-turns the cosine is zero, so the spring meets its goal at t = 1.
    return 1 - std::exp2(-10 * t) * std::cos(t * 6.5f * kHalfTurn);
}

float BallOut(float t) {
    return 1 - QuadIn(1 - t) * std::abs(std::cos(t * t * 3.5f * kHalfTurn)) / (1 + t * t * 4);
}

float Reversed(float (*in)(float), float t) {
    // QuadIn at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

float BothWays(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return SineIn(t);
        case Ease::OutSine: return Reversed(SineIn, t);
        case Ease::InOutSine: return BothWays(SineIn, t);
        case Ease::InQuad: return QuadIn(t);
        case Ease::OutQuad: return Reversed(QuadIn, t);
        case Ease::InOutQuad: return BothWays(QuadIn, t);
        case Ease::InCubic: return CubicIn(t);
        case Ease::OutCubic: return Reversed(CubicIn, t);
        case Ease::InOutCubic: return BothWays(CubicIn, t);
        case Ease::InBack: return BackIn(t);
        case Ease::OutBack: return Reversed(BackIn, t);
        case Ease::OutElastic: return SpringOut(t);
        case Ease::OutBounce: return BallOut(t);
    }
    return t;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;

    // The checks above leave a time between two keys, so `next` is at least 1 and `span` is above
    // zero.
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // Zero at both keys, but it adds the slopes there that the level-ended blend below lacks, so
    // neighbouring pieces meet without a kink.
    const float bend = span * t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + bend;
}

float Curve::SlopeAt(size_t index) const {
    const auto slopeAfter = [this](size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    const float before = slopeAfter(index == 0 ? 0 : index - 1);
    const float after = slopeAfter(std::min(index, keys.size() - 2));
    // Slopes of opposite sign, or a flat side, make the key level. Otherwise the harmonic mean
    // leans to the gentler side: 1 and 3 give 1.5. An end key sees its one neighbouring piece
    // twice and takes that slope. This needs two keys, which Evaluate's early returns ensure.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}
