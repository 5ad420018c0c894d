#pragma once

#include <filesystem>
#include <string_view>

#include "baker/art/Bitmap.h"

// Draws an SVG document into a bitmap of the given size, at `density` texels a unit. `file` is blamed for bad markup.
Bitmap DrawSvg(std::string_view svg, const std::filesystem::path& file, int width, int height, float density);
