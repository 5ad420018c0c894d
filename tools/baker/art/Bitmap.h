#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture in memory, top row first. Its colours are not multiplied by alpha.
struct Bitmap {
    struct Texel {
        uint8_t red, green, blue, alpha;
    };

    int width;
    int height;
    std::vector<Texel> texels = std::vector<Texel>(static_cast<size_t>(width) * height);

    Texel& At(int x, int y) { return texels[y * width + x]; }
    const Texel& At(int x, int y) const { return texels[y * width + x]; }

    // Gives clear texels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void BleedColour();

    // Copies `picture` to `left`, `top`, and repeats its edge texels in a margin around it.
    void Paste(const Bitmap& picture, int left, int top, int margin);

    std::string ToPng() const;
};
