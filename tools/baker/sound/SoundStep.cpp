#include "baker/sound/SoundStep.h"

#include <cmath>

#include <fmt/core.h>

#include "baker/core/Cache.h"
#include "baker/sound/Recipe.h"
#include "baker/sound/Score.h"
#include "baker/sound/Sox.h"

namespace {

// Raise the number when a change to the baker alters what the same sources give.
constexpr const char* kSoundRevision = "sound 2\n";

constexpr float kSilentDecibels = -70;
// Encoding may lift a peak a little, so it stays below full scale.
constexpr float kHighestPeakDecibels = -1;
// About as long as the ear takes to judge how loud something is.
constexpr double kLoudnessSeconds = 0.1;

struct ClipFormat {
    const char* extension;
    Take (*render)(const Source&);
};

constexpr ClipFormat kClipFormats[] = {{".abc", RenderScore}, {".sfx", RenderRecipe}};

Waveform BringToLevel(Take take, const Source& source) {
    Waveform& sound = take.sound;
    if (!take.level) throw BakeError(source.path, 1, "the level is missing");
    if (sound.Peak() < FromDecibels(kSilentDecibels)) throw BakeError(source.path, 1, "the clip is silent");
    if (!take.loops) sound.TrimTail();
    const size_t stretch = take.loops ? sound.samples.size() : sound.SamplesIn(kLoudnessSeconds);
    sound.Amplify(FromDecibels(*take.level) / sound.LoudestRms(stretch));
    if (const float excess = 20 * std::log10(sound.Peak()) - kHighestPeakDecibels; excess > 0) {
        throw BakeError(source.path, 1, fmt::format("the clip would be clipped: lower its level by {:.1f} dB", excess));
    }
    return std::move(sound);
}

BakeJob ClipJob(const Source& source, const ClipFormat& format, const std::string& file) {
    const std::string inputs = kSoundRevision + source.text;
    const auto encode = [=] { return Sox{source}.EncodeOgg(BringToLevel(format.render(source), source)); };
    return {file + inputs, [=] { return BakedFiles{{file, Cached(inputs, encode)}}; }};
}

}  // namespace

std::vector<BakeJob> SoundJobs(const std::filesystem::path& sources) {
    const auto folder = sources / "audio";
    std::vector<BakeJob> jobs;
    for (const ClipFormat& format : kClipFormats) {
        for (const auto& path : FindSources(folder, format.extension)) {
            const auto file = "Audio" / path.lexically_relative(folder).replace_extension(".ogg");
            jobs.push_back(ClipJob(Source::Read(path), format, file));
        }
    }
    return jobs;
}
