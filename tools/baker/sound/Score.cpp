/*
 * Turns a score into sound in two steps, abc2midi writing a MIDI file and fluidsynth playing it to
 * raw floats, both in one temporary folder. The score's text is then scanned for its level and
 * loop lines. For a loop, the same MIDI file is read again to find the length to fold the sound
 * to.
 */
#include "baker/sound/Score.h"

#include <cstdlib>
#include <sstream>

#include <fmt/core.h>

#include "BakerPaths.h"
#include "baker/sound/Command.h"
#include "baker/sound/Midi.h"
#include "engine/core/Files.h"

namespace {

void WriteMidi(const Source& score, const std::filesystem::path& midi) {
    const auto [succeeded, printed] = Command{{"abc2midi", score.path, "-o", midi}}.Run();
    constexpr std::string_view kComplaint = " in line-char ";
    // Looked for before the exit status is, so a complaint fails the bake even when a MIDI file
    // was written. Only the first one is reported.
    if (const size_t at = printed.find(kComplaint); at != std::string::npos) {
        const size_t text = printed.find(": ", at) + 2;
        // After " in line-char 12-5 : text", atoi reads 12 and stops at the dash, and the message
        // starts behind the next colon and space.
        throw BakeError(score.path, std::atoi(&printed[at + kComplaint.size()]),
                        printed.substr(text, printed.find('\n', text) - text));
    }
    if (!succeeded || !std::filesystem::exists(midi)) throw BakeError(score.path, 1, "holds no tune");
}

Waveform PlayMidi(const Source& score, const std::filesystem::path& midi) {
    const auto output = midi.parent_path() / "output";
    Command command;
    // The synthesiser's own chorus drowns the dry sound, and its two sides cancel each other on a single speaker. The
    // stereo samples and the reverb give width enough without it.
    command.Add(fmt::format("fluidsynth -n -i -q -r {} -T raw -O float", kBakedSampleRate))
        .Add("-o synth.dynamic-sample-loading=1 -o synth.reverb.room-size=0.55 -o synth.reverb.level=0.7")
        .Add("-o synth.chorus.active=0");
    // Added as whole words, since Add would split a path at its spaces.
    command.words.insert(command.words.end(), {"-F", output, kSoundFontFile, midi});
    const auto [succeeded, printed] = command.Run();
    if (!succeeded) throw BakeError(score.path, 1, printed);
    return Waveform::Read(output, 2);
}

}  // namespace

Take RenderScore(const Source& score) {
    // Must outlive both the playing and the MidiSeconds call below, which read files in it.
    const TemporaryFolder folder;
    const auto midi = folder.Path() / "score.mid";
    WriteMidi(score, midi);
    Take take{PlayMidi(score, midi)};
    std::istringstream lines(score.text);
    for (std::string line; std::getline(lines, line);) {
        // ABC takes a line that starts with % as a comment, so these settings do not disturb the
        // tune.
        constexpr std::string_view kLevel = "%level ";
        if (line.starts_with(kLevel)) take.level = std::strtof(&line[kLevel.size()], nullptr);
        if (line == "%loop") take.loops = true;
    }
    // Waits until all lines are read, as %loop may stand anywhere. Folding lets the reverb that
    // rings past the last bar sound over the start of the loop.
    if (take.loops) take.sound.FoldIntoLoop(MidiSeconds(Source::Read(midi).text));
    return take;
}
