#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL2/SDL.h>
#include <fmt/core.h>

#include "engine/draw/Pixels.h"

// What the engine's sources share in talking to SDL. No header includes this one.
namespace Sdl {

[[noreturn]] inline void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

// Takes charge of something that SDL has made, and throws if it has not.
template <class T>
std::shared_ptr<T> Own(T* made, void (*release)(T*), std::string_view problem) {
    if (!made) Fail(problem);
    return {made, release};
}

// A surface that looks at `pixels` without copying them.
inline std::shared_ptr<SDL_Surface> View(const Pixels& pixels) {
    constexpr int kBitsPerTexel = 32;
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixels::Rgba*>(pixels.texels.data()), pixels.width,
                                                  pixels.height, kBitsPerTexel, pixels.Pitch(), SDL_PIXELFORMAT_RGBA32),
               SDL_FreeSurface, "cannot make a surface");
}

inline Pixels ToPixels(SDL_Surface& surface) {
    Pixels pixels(surface.w, surface.h);
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, View(pixels).get(), nullptr);
    return pixels;
}

}  // namespace Sdl
