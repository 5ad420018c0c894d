/*
 * Builds a sound effect by following its recipe from top to bottom, with one Take as the state
 * that the lines change. A layer line has sox synthesize a wave, shapes it and mixes it in; a
 * `then` line filters everything mixed so far; a `level` line only notes the loudness for later.
 * The order of layer and `then` lines therefore matters.
 */
#include "baker/sound/Recipe.h"

#include <sstream>

#include <fmt/core.h>

#include "baker/sound/Sox.h"

namespace {

// Whatever goes through sox's filters is kept this far below full scale, which leaves them room to ring.
constexpr float kHeadroomDecibels = -18;

struct RecipeLayer {
    std::vector<double> starts;
    float decibels = 0;
    double attack = 0;
    double decay = 0;
    std::string wave;
    std::string effects;
};

// starts | dB | attack decay | wave [| effects]
std::optional<RecipeLayer> ParseLayer(const std::string& text) {
    std::istringstream fields(text);
    RecipeLayer layer;
    // Reading a number fails at the bar that ends the starts; clear() lets the stream go on from
    // there.
    for (double start = 0; fields >> start && start >= 0;) layer.starts.push_back(start);
    fields.clear();
    const auto bar = [&] { return (fields >> std::ws).get() == '|'; };
    const bool complete = bar() && fields >> layer.decibels && bar() && fields >> layer.attack >> layer.decay &&
                          bar() && std::getline(fields, layer.wave, '|');
    if (!complete || layer.starts.empty() || layer.attack < 0 || layer.decay <= 0) return std::nullopt;
    // Without a fourth bar nothing is left to read, and the effects stay empty.
    std::getline(fields, layer.effects);
    return layer;
}

void SetPeak(Waveform& sound, float decibels) {
    // Silence has no peak to scale, and would otherwise be divided by 0.
    if (const float peak = sound.Peak(); peak > 0) sound.Amplify(FromDecibels(decibels) / peak);
}

void MixLayer(Waveform& mix, const RecipeLayer& layer, const Sox& sox) {
    Waveform sound = sox.Synthesize(fmt::format("synth {:f} {} gain {} {}", layer.attack + layer.decay, layer.wave,
                                                kHeadroomDecibels, layer.effects));
    sound.Strike(layer.attack);
    // Comes after the effects and Strike, since both change the peak; the recipe's dB is thus the
    // layer's final peak.
    SetPeak(sound, layer.decibels);
    for (const double start : layer.starts) mix.MixIn(sound, start);
}

// A layer has no keyword, so it is tried last; `level` without a number fails there too and is
// reported. Blank lines are passed over.
void FollowLine(Take& take, const std::string& text, const Sox& sox) {
    std::istringstream words(text);
    std::string keyword;
    if (!(words >> keyword)) return;
    if (float level = 0; keyword == "level" && words >> level) {
        take.level = level;
    } else if (std::string effects; keyword == "then" && std::getline(words, effects)) {
        // Quiet for the filter, then back to a peak of full scale, so layers on later lines are
        // mixed against a known peak of 0 dB.
        SetPeak(take.sound, kHeadroomDecibels);
        take.sound = sox.Apply(take.sound, effects);
        SetPeak(take.sound, 0);
    } else if (const auto layer = ParseLayer(text)) {
        MixLayer(take.sound, *layer, sox);
    } else {
        throw BakeError(sox.source.path, sox.line,
                        "expected level, then, or: starts | dB | attack decay | wave | effects");
    }
}

}  // namespace

Take RenderRecipe(const Source& recipe) {
    Take take;
    std::istringstream lines(recipe.text);
    int line = 1;
    // The count goes up in the loop header, so skipped comment lines are counted too and errors
    // name the right line.
    for (std::string text; std::getline(lines, text); ++line) {
        if (!text.starts_with('#')) FollowLine(take, text, {recipe, line});
    }
    return take;
}
