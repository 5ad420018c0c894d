/*
 * Reads and writes PNG files through SDL, and does the arithmetic on texels in memory. Cropped and
 * Halved return new pictures, while Premultiply and Unpremultiply change this one in place, so
 * each must be applied just once.
 */
#include "engine/draw/Pixels.h"

#include <algorithm>

#include <SDL2/SDL_image.h>

#include "engine/draw/Sdl.h"

Pixels Pixels::LoadPng(const std::filesystem::path& file) {
    return Sdl::ToPixels(*Sdl::Own(IMG_Load(file.c_str()), SDL_FreeSurface, "cannot read " + file.string()));
}

void Pixels::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(Sdl::View(*this).get(), file.c_str()) != 0) Sdl::Fail("cannot write " + file.string());
}

Pixels Pixels::Cropped(int left, int top, int cropWidth, int cropHeight) const {
    Pixels cropped(cropWidth, cropHeight);
    for (int y = 0; y < cropHeight; ++y) {
        for (int x = 0; x < cropWidth; ++x) {
            cropped.At(x, y) = At(std::clamp(left + x, 0, width - 1), std::clamp(top + y, 0, height - 1));
        }
    }
    return cropped;
}

Pixels Pixels::Halved() const {
    Pixels half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // With an odd size the last column or row has no partner and is counted twice: at
            // width 5, the third texel reads column 4 both times.
            const int right = std::min(2 * x + 1, width - 1);
            const int below = std::min(2 * y + 1, height - 1);
            const auto mean = [&](uint8_t Rgba::*channel) {
                // Adding 2 before dividing by 4 rounds to the nearest value.
                return static_cast<uint8_t>((At(2 * x, 2 * y).*channel + At(right, 2 * y).*channel +
                                             At(2 * x, below).*channel + At(right, below).*channel + 2) /
                                            4);
            };
            half.At(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

void Pixels::Premultiply() {
    for (Rgba& texel : texels) {
        for (uint8_t* channel : {&texel.r, &texel.g, &texel.b}) *channel = (*channel * texel.a + 127) / 255;
    }
}

void Pixels::Unpremultiply() {
    for (Rgba& texel : texels) {
        // Nothing can be recovered without alpha, and the division would be by zero.
        if (texel.a == 0) continue;
        // A colour above its alpha would overflow the byte: 120 at alpha 100 gives 306, held at
        // 255.
        for (uint8_t* channel : {&texel.r, &texel.g, &texel.b}) *channel = std::min(255, *channel * 255 / texel.a);
    }
}
