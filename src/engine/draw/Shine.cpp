/*
 * Stores only a start time and works out the sweep from the clock whenever the Image asks for
 * Progress. Play must run first, as it attaches the shine to the Image.
 */
#include "engine/draw/Shine.h"

#include "engine/core/Time.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"

void Shine::OnActivated() {
    if (playOnActivation) Play();
}

void Shine::Play() {
    node.Require<Image>().shine = this;
    startedAt = Time::Now();
}

bool Shine::IsPlaying() const {
    return startedAt && (loop || Time::Now() - *startedAt < sweepSeconds);
}

std::optional<float> Shine::Progress() const {
    if (!IsPlaying() || !IsEnabled()) return std::nullopt;
    // With the default times a round lasts 2.2 seconds, so 2.6 seconds in is 0.4 into the second
    // sweep, halfway across.
    const double intoRound = std::fmod(Time::Now() - *startedAt, sweepSeconds + pauseSeconds);
    if (intoRound < sweepSeconds) return static_cast<float>(intoRound / sweepSeconds);
    return std::nullopt;
}
