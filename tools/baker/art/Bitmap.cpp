/*
 * Prepares pictures for texture filtering and encodes them as PNG. BleedColour works on a single
 * sprite before Paste copies it to a page, so the repeated edge texels carry the spread colour
 * too. ToPng comes last, once a page is complete.
 */
#include "baker/art/Bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <png.h>

namespace {

// Averages the 3x3 block around a texel, weighted by alpha and cut off at the picture's edges. Red
// 200 at alpha 255 and red 100 at alpha 85 give (51000 + 8500) / 340 = 175.
Bitmap::Texel ColourAround(const Bitmap& bitmap, int centreX, int centreY) {
    int red = 0, green = 0, blue = 0, weight = 0;
    for (int y = std::max(centreY - 1, 0); y <= std::min(centreY + 1, bitmap.height - 1); ++y) {
        for (int x = std::max(centreX - 1, 0); x <= std::min(centreX + 1, bitmap.width - 1); ++x) {
            const Bitmap::Texel& texel = bitmap.At(x, y);
            red += texel.red * texel.alpha;
            green += texel.green * texel.alpha;
            blue += texel.blue * texel.alpha;
            weight += texel.alpha;
        }
    }
    if (weight == 0) return {};
    const auto mean = [&](int sum) { return static_cast<uint8_t>(sum / weight); };
    return {mean(red), mean(green), mean(blue), 0};
}

}  // namespace

void Bitmap::BleedColour() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Working in place is sound because a filled texel keeps alpha 0 and so has no weight
            // for later ones. The colour spreads one texel far.
            if (At(x, y).alpha == 0) At(x, y) = ColourAround(*this, x, y);
        }
    }
}

void Bitmap::Paste(const Bitmap& picture, int left, int top, int margin) {
    for (int y = -margin; y < picture.height + margin; ++y) {
        for (int x = -margin; x < picture.width + margin; ++x) {
            // At checks no bounds, so the target must have room for the picture and its margin on
            // all sides.
            At(left + x, top + y) =
                picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
        }
    }
}

std::string Bitmap::ToPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound for the buffer. The write replaces it with the true length, to which
    // the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, texels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    png.resize(size);
    return png;
}
