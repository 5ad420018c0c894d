#pragma once

#include "engine/draw/Image.h"

// Shorthands on graphics, given as a pointer or a Ref. Each does nothing to a graphic that is gone, and gives it back.
namespace GraphicExtension {

auto Color(auto graphic, ::Color color) {
    if (graphic) graphic->color = color;
    return graphic;
}
auto ColorRed(auto graphic, float value) {
    if (graphic) graphic->color.r = value;
    return graphic;
}
auto ColorGreen(auto graphic, float value) {
    if (graphic) graphic->color.g = value;
    return graphic;
}
auto ColorBlue(auto graphic, float value) {
    if (graphic) graphic->color.b = value;
    return graphic;
}
auto ColorAlpha(auto graphic, float value) {
    if (graphic) graphic->color.a = value;
    return graphic;
}

}  // namespace GraphicExtension

namespace BaseFramework::ImageExtension {

inline Image* FillAmount(Image* image, float fillAmount) {
    if (image) image->fillAmount = Clamp01(fillAmount);
    return image;
}

}  // namespace BaseFramework::ImageExtension
