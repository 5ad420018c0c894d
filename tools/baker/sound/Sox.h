#pragma once

#include <string>

#include "baker/core/Source.h"
#include "baker/sound/Waveform.h"

// The sox program, working for one line of a source. Any complaint of its own, a warning of clipping too, is thrown
// as a mistake in that line.
struct Sox {
    const Source& source;
    int line = 1;

    // `effects` start with a synth effect.
    Waveform Synthesize(const std::string& effects) const;
    Waveform Apply(const Waveform& sound, const std::string& effects) const;
    std::string EncodeOgg(const Waveform& sound) const;
};
