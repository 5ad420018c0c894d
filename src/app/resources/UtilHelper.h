#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/draw/Image.h"

// Greying: how the screens show that something is locked, spent or claimed.

namespace ImageExtension {

enum class ImageState { NORMAL, HALF_GRAY, GRAY };

// The tag of a node whose picture or text keeps its colours.
inline constexpr std::string_view kNoGrayTag = "NoGray";

void ImageToGray(Image& self, ImageState imageState);

}  // namespace ImageExtension

namespace UtilHelper {

inline constexpr Tone GrayMat = Tone::Grey;
inline constexpr Tone HalfGrayMat = Tone::HalfGrey;
inline constexpr Color txtGrayColor = Color::Bytes(200, 200, 200);

// Greys or restores every showing picture and text of `target`. With `applyRaycast` its pictures catch the pointer only
// while they have their colours. A clear text colour stands for the default.
void UIGrayAndRayCast(Node& target, ImageExtension::ImageState state, bool applyRaycast = false, Color grayTxt = kClear,
                      Color normalTxt = kClear);

}  // namespace UtilHelper
