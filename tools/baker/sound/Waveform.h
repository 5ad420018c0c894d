#pragma once

#include <filesystem>
#include <string>
#include <vector>

inline constexpr int kBakedSampleRate = 44100;

// A sound in memory: interleaved samples, with full scale at 1.
struct Waveform {
    int channels = 1;
    std::vector<float> samples;

    // A file of bare 32-bit floats.
    static Waveform Read(const std::filesystem::path& file, int channels);
    std::string Bytes() const;

    size_t SamplesIn(double seconds) const;
    float Peak() const;
    // The RMS of the loudest stretch of `length` samples. A shorter sound counts as padded with silence.
    float LoudestRms(size_t length) const;

    void Amplify(float factor);
    void MixIn(const Waveform& other, double startSeconds);
    // Rises over `attackSeconds`, then dies away to nothing at the end, as a struck thing does.
    void Strike(double attackSeconds);
    // Cuts the sound to `seconds`, and lets what rang on beyond that sound over the start instead.
    void FoldIntoLoop(double seconds);
    // Drops the end that is too faint to hear.
    void TrimTail();
};

float FromDecibels(float decibels);
