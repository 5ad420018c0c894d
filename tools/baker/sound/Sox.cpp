/*
 * Runs sox for three purposes: making a sound from nothing, filtering one, and encoding one.
 * Samples travel through files in a temporary folder that each method creates and keeps until it
 * has read the result. All three share RunSox, which turns failure or any printed output into an
 * error at the source's line.
 */
#include "baker/sound/Sox.h"

#include <fmt/core.h>

#include "baker/sound/Command.h"
#include "engine/core/Files.h"

namespace {

// Without an input, sox starts from nothing. Its noise is seeded, so that every bake gives the same bytes.
void RunSox(const Sox& sox, const Waveform* input, const std::string& outputFormat, const std::filesystem::path& output,
            const std::string& effects) {
    Command command;
    // Raw floats have no header, so rate and channel count must be given ahead of the input file
    // they describe.
    command.Add(fmt::format("sox -R -V2 -r {} -c {}", kBakedSampleRate, input ? input->channels : 1));
    if (input) {
        const auto file = output.parent_path() / "input.f32";
        Files::Write(file, input->Bytes());
        command.words.push_back(file);
    } else {
        command.Add("-n");
    }
    // The order is sox's own: output format, output file, then effects.
    command.Add(outputFormat).words.push_back(output);
    const auto [succeeded, printed] = command.Add(effects).Run();
    if (succeeded && printed.empty()) return;
    throw BakeError(sox.source.path, sox.line, printed.substr(0, printed.find('\n')));
}

}  // namespace

Waveform Sox::Synthesize(const std::string& effects) const {
    const TemporaryFolder folder;
    // The file name has no extension for sox to tell the format by, so the type is spelled out.
    RunSox(*this, nullptr, "-t f32", folder.Path() / "output", effects);
    return Waveform::Read(folder.Path() / "output", 1);
}

Waveform Sox::Apply(const Waveform& sound, const std::string& effects) const {
    const TemporaryFolder folder;
    RunSox(*this, &sound, "-t f32", folder.Path() / "output", effects);
    return Waveform::Read(folder.Path() / "output", sound.channels);
}

std::string Sox::EncodeOgg(const Waveform& sound) const {
    const TemporaryFolder folder;
    RunSox(*this, &sound, "-t ogg -C 4", folder.Path() / "output", "");
    // Source::Read serves for the Ogg bytes as well, and throws if the file cannot be read.
    return Source::Read(folder.Path() / "output").text;
}
