/*
 * Measures a piece by walking through its MIDI chunks with a reader that cuts what it has read off
 * the front of a view. The header gives the ticks in a quarter note; the tracks then add tempo,
 * metre and the last note end to one shared MidiTiming, from which the length in whole bars is
 * worked out.
 */
#include "baker/sound/Midi.h"

#include <algorithm>
#include <cmath>

namespace {

struct MidiReader {
    std::string_view bytes;

    // Near the end this gives fewer bytes than asked for, or none, instead of throwing.
    std::string_view Next(size_t count) {
        const std::string_view next = bytes.substr(0, count);
        bytes.remove_prefix(next.size());
        return next;
    }

    // The most significant byte comes first.
    unsigned Number(size_t size) {
        unsigned number = 0;
        for (const unsigned char byte : Next(size)) number = number << 8 | byte;
        return number;
    }

    // Seven bits to a byte, the high bit meaning that more follow: 0x81 0x48 gives 1 * 128 + 72 =
    // 200. At the end of the data Number gives 0, which stops the loop.
    unsigned PackedNumber() {
        unsigned number = 0, byte = 0;
        do {
            byte = Number(1);
            number = number << 7 | (byte & 0x7f);
        } while (byte & 0x80);
        return number;
    }

    MidiReader Chunk() {
        Next(4);
        return {Next(Number(4))};
    }
};

// The initial values are the MIDI defaults for a file that sets none: 120 quarters a minute, in
// 4/4.
struct MidiTiming {
    double quarterSeconds = 0.5;
    double quartersInBar = 4;
    unsigned lastNoteEnd = 0;
};

void ReadMetaEvent(MidiReader& track, MidiTiming& timing) {
    constexpr unsigned kTempo = 0x51, kMetre = 0x58;
    const unsigned type = track.Number(1);
    MidiReader data{track.Next(track.PackedNumber())};
    // Tempo is stored as microseconds in a quarter note, so 500000 gives 0.5 s.
    if (type == kTempo) timing.quarterSeconds = data.Number(3) / 1e6;
    if (type == kMetre) {
        const unsigned beats = data.Number(1);
        // The note value is stored as a power of two: 6/8 comes as 6 and 3, giving 4.0 * 6 / 8 = 3
        // quarters.
        timing.quartersInBar = 4.0 * beats / (1 << data.Number(1));
    }
}

// abc2midi gives every event its status byte, and writes no system-exclusive ones.
void ReadTrack(MidiReader track, MidiTiming& timing) {
    constexpr unsigned kNoteOff = 0x8, kProgram = 0xc, kPressure = 0xd, kMeta = 0xff;
    // Events store the ticks since the one before, so they are summed, from 0 again in each track.
    for (unsigned tick = 0; !track.bytes.empty();) {
        tick += track.PackedNumber();
        const unsigned status = track.Number(1);
        if (status == kMeta) {
            ReadMetaEvent(track, timing);
            continue;
        }
        const unsigned kind = status >> 4;
        if (kind == kNoteOff) timing.lastNoteEnd = std::max(timing.lastNoteEnd, tick);
        // Skips the event's data bytes; a wrong count here would put every later read out of step.
        track.Next(kind == kProgram || kind == kPressure ? 1 : 2);
    }
}

}  // namespace

double MidiSeconds(std::string_view midi) {
    // A note may be let go a few ticks after the bar line.
    constexpr double kOverhangBars = 0.05;
    MidiReader file{midi};
    MidiReader header = file.Chunk();
    header.Next(4);
    const double ticksInQuarter = header.Number(2);
    MidiTiming timing;
    while (!file.bytes.empty()) ReadTrack(file.Chunk(), timing);
    // With 480 ticks to a quarter in 4/4, a last note that ends at tick 3845 gives 2.003 bars,
    // less 0.05 is 1.953, rounded up to 2 rather than 3.
    const double bars = std::ceil(timing.lastNoteEnd / ticksInQuarter / timing.quartersInBar - kOverhangBars);
    return bars * timing.quartersInBar * timing.quarterSeconds;
}
