#pragma once

#include <optional>

#include "baker/sound/Waveform.h"

// A clip as its score or recipe gives it, before it is brought to its level.
struct Take {
    Waveform sound;
    // In dB below full scale: the RMS of a whole loop, or of the loudest tenth of a second of any other clip.
    std::optional<float> level;
    bool loops = false;
};
