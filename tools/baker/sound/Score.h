#pragma once

#include "baker/core/Source.h"
#include "baker/sound/Take.h"

// Plays an ABC score on the General MIDI sound font. A bar of the wrong length is a mistake like any other.
Take RenderScore(const Source& score);
