#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// A picture in memory, row by row from the top left.
struct Pixels {
    struct Rgba {
        uint8_t r = 0, g = 0, b = 0, a = 0;

        bool operator==(const Rgba&) const = default;
    };

    Pixels() = default;
    Pixels(int width, int height, Rgba fill)
        : width(width), height(height), texels(static_cast<size_t>(width) * height, fill) {}
    Pixels(int width, int height) : Pixels(width, height, {0, 0, 0, 0}) {}

    // Both throw when they cannot.
    static Pixels LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    Rgba& At(int x, int y) { return texels[static_cast<size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return texels[static_cast<size_t>(y) * width + x]; }
    int Pitch() const { return width * static_cast<int>(sizeof(Rgba)); }

    // Where the rectangle reaches past the picture, the edge is repeated.
    Pixels Cropped(int left, int top, int cropWidth, int cropHeight) const;
    // Half the size, rounded up. The alpha must be premultiplied.
    Pixels Halved() const;
    void Premultiply();
    void Unpremultiply();

    int width = 0;
    int height = 0;
    std::vector<Rgba> texels;
};
