/*
 * Holds the arithmetic on sounds in memory: reading and writing raw floats, measuring loudness,
 * mixing and shaping. Lengths and positions count single samples across all channels, and
 * SamplesIn converts seconds to that unit.
 */
#include "baker/sound/Waveform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Files.h"

Waveform Waveform::Read(const std::filesystem::path& file, int channels) {
    // A file that cannot be read gives an empty sound, not an error.
    const std::string bytes = Files::Read(file).value_or("");
    Waveform sound{channels, std::vector<float>(bytes.size() / sizeof(float))};
    if (!sound.samples.empty()) std::memcpy(sound.samples.data(), bytes.data(), sound.samples.size() * sizeof(float));
    return sound;
}

std::string Waveform::Bytes() const {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

size_t Waveform::SamplesIn(double seconds) const {
    // Rounds to whole frames before multiplying, so a position never falls between channels: 0.1 s
    // is 4410 frames, or 8820 samples in stereo.
    return std::lround(seconds * kBakedSampleRate) * channels;
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Waveform::LoudestRms(size_t length) const {
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // The window slides: each step adds the newest sample's energy and takes off the one that
        // has dropped out, so the sound is passed over once whatever the length.
        if (i >= length) energy -= samples[i - length] * samples[i - length];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(length)));
}

void Waveform::Amplify(float factor) {
    for (float& sample : samples) sample *= factor;
}

void Waveform::MixIn(const Waveform& other, double startSeconds) {
    const size_t start = SamplesIn(startSeconds);
    // Only ever grows, the new part being silence. Both sounds must have the same channel count.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Waveform::Strike(double attackSeconds) {
    const auto attack = static_cast<float>(SamplesIn(attackSeconds));
    const auto length = static_cast<float>(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const auto at = static_cast<float>(i);
        // With an attack of 100 samples out of 1100, sample 50 is scaled by 0.5, sample 100 by 1,
        // and sample 600 by (500 / 1000)^3 = 0.125. An attack of 0 skips the first branch and its
        // division.
        samples[i] *= at < attack ? at / attack : std::pow((length - at) / (length - attack), 3.0f);
    }
}

void Waveform::FoldIntoLoop(double seconds) {
    const size_t length = SamplesIn(seconds);
    // The remainder wraps a tail longer than the loop round as often as needed. The length must
    // not be 0 here.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Waveform::TrimTail() {
    constexpr float kInaudibleDecibels = -54;
    // About 1/500 of the sound's own peak, so a quiet sound is not cut sooner than a loud one.
    const float floor = Peak() * FromDecibels(kInaudibleDecibels);
    while (!samples.empty() && (std::abs(samples.back()) < floor)) samples.pop_back();
    // Samples were dropped singly, which may split a frame; 7 stereo samples are filled up to 8.
    samples.resize((samples.size() + channels - 1) / channels * channels);
}

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}
