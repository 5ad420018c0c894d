#pragma once

#include <string_view>

// How long the bars of a MIDI file last, up to the end of the one in which its last note stops. The piece must keep
// one tempo and one metre.
double MidiSeconds(std::string_view midi);
