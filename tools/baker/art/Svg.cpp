/*
 * Renders SVG text with librsvg and cairo and converts the result to the unmultiplied RGBA of
 * Bitmap. Failures of parsing and of rendering both go through ThrowSvgError, which turns them
 * into a BakeError at a line of the source file.
 */
#include "baker/art/Svg.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <librsvg/rsvg.h>

#include "baker/core/Source.h"

namespace {

// The release function is part of the type, so the pointer stores no deleter and frees its object
// on each way out, including a throw.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

[[noreturn]] void ThrowSvgError(const std::filesystem::path& file, GError* raised) {
    const Owned<GError, g_error_free> error(raised);
    const std::string message = error->message;
    constexpr std::string_view kLineMark = " line ";
    const size_t mark = message.find(kLineMark);
    const int line = mark == std::string::npos ? 1 : std::atoi(&message[mark + kLineMark.size()]);
    throw BakeError(file, line, message.substr(0, message.find('\n')));
}

Bitmap::Texel Unmultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128.
        return static_cast<uint8_t>(((argb >> shift & 255) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Bitmap DrawSvg(std::string_view svg, const std::filesystem::path& file, int width, int height, float density) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document) ThrowSvgError(file, error);

    // Cairo draws straight into this buffer, so it is declared first and outlives the surface. Its
    // zeros are a clear background.
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    cairo_scale(pen.get(), density, density);
    // The viewport is in units before scaling: 128 texels at density 2 are 64 units.
    const RsvgRectangle viewport{0, 0, width / density, height / density};
    if (!rsvg_handle_render_document(document.get(), pen.get(), &viewport, &error)) ThrowSvgError(file, error);
    // Drawing may still be pending until the flush, so the buffer is read only after it.
    cairo_surface_flush(surface.get());

    Bitmap bitmap{width, height};
    std::ranges::transform(argb, bitmap.texels.begin(), Unmultiply);
    return bitmap;
}
